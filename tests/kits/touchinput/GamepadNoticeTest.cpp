/*
 * Plugs pads in and out and watches a notice line and a pause button that counts its presses.
 * Input events are only queued up between frames, so each test runs a frame before it looks at the
 * text or the count. Unplugging presses the pause button as a user would, which is why a panel
 * lying over it can block the press.
 */
#include "kits/touchinput/GamepadNotice.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

// A pause button and a notice line on a canvas, the notice watching the pads.
class GamepadNoticeTest : public ControlsTest {
 protected:
  // The notice gets its line and button before the first frame runs. That frame also lets it
  // settle with no pad present, so the tests start with the line hidden.
  GamepadNoticeTest() {
    canvas = MakeCanvas();
    pause = Widget("Pause", {900, 400, 80, 80})->AddComponent<ui::Button>();
    pause->onClick.AddListener([this] { ++pauses; });
    line = Widget("Notice", {300, 440, 400, 40})->AddComponent<ui::Text>();
    notice = CreateWith<GamepadNotice>("Notices");
    notice->text = line;
    notice->pauseButton = pause->gameObject();
    Frames(1);
  }
  GameObject* Widget(const std::string& name, Rect r) { return ControlsTest::Widget(name, r, canvas); }

  GameObject* canvas = nullptr;
  ui::Button* pause = nullptr;
  ui::Text* line = nullptr;
  GamepadNotice* notice = nullptr;
  int pauses = 0;
};

TEST_F(GamepadNoticeTest, PluggingInAndOutIsToldForAWhileAndUnpluggingPauses) {
  EXPECT_FALSE(line->gameObject()->activeSelf());
  InputEvents::GamepadConnected(0, "Wired Pad", "test");
  Frames(1);
  EXPECT_TRUE(line->gameObject()->activeSelf());
  EXPECT_EQ(line->text(), "Controller connected: Wired Pad");
  EXPECT_EQ(pauses, 0);
  // The extra 0.1 s carries the wait past the notice's own display time, whatever that is set to.
  Seconds(notice->seconds + 0.1);
  EXPECT_FALSE(line->gameObject()->activeSelf());
  InputEvents::GamepadDisconnected(0);
  Frames(1);
  // The disconnect event carries only the pad's index, so the name must have been kept from when
  // it was connected.
  EXPECT_EQ(line->text(), "Controller disconnected: Wired Pad");
  EXPECT_EQ(pauses, 1);
  // With a panel over the pause button (already paused, results shown) it is not pressed.
  Widget("Panel", {0, 0, 1000, 500});
  // Both changes fall between two frames; without the panel, the unplugging would raise the count
  // to 2.
  InputEvents::GamepadConnected(0, "Wired Pad", "test");
  InputEvents::GamepadDisconnected(0);
  Frames(1);
  EXPECT_EQ(pauses, 1);
}

TEST_F(GamepadNoticeTest, ChangesBeforeTheSceneBeganAreOldNews) {
  InputEvents::GamepadConnected(1, "Wired Pad", "test");
  InputEvents::GamepadDisconnected(1);
  GameObject* go = Create("Later");
  // Kept off until its button is set, so it comes on after both changes have been made.
  go->SetActive(false);
  auto* later = go->AddComponent<GamepadNotice>();
  later->pauseButton = pause->gameObject();
  go->SetActive(true);
  Frames(2);
  // Both notices share one pause button, so a second reaction would make this 2.
  EXPECT_EQ(pauses, 1) << "only the first notice, which was there to see it";
}

}  // namespace
}  // namespace gc::test
