/*
 * Tests how pointer input finds its widget and what the widget then hears. Presses go in through
 * the event system, or through the engine's mouse and touch queue followed by a frame, and the
 * results are read from one shared CallRecorder. Buttons made by the fixture send their own name,
 * so the recorded list tells which one won where several overlap. The cases cover stacking order,
 * pairing of press and release, several pointers at once, drag thresholds, a paused game and
 * handlers that throw.
 */
#include <gtest/gtest.h>

#include "engine/input/InputEvents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {
namespace {

// A control that follows the finger, with or without waiting for the drag threshold.
class Stick : public Script, public IPointerDownHandler, public IDragHandler {
 public:
  bool immediate = false;
  int drags = 0;
  // The choice is made per press, in the event data, before the first move of that pointer
  // arrives.
  void OnPointerDown(PointerEventData& e) override { e.useDragThreshold = !immediate; }
  void OnDrag(PointerEventData&) override { ++drags; }
};

class EventSystemTest : public UiTest {
 protected:
  EventSystemTest() {
    canvas = MakeCanvas();
    recorder = Create("Receiver")->AddComponent<CallRecorder>();
  }
  // The binding passes the button's own name as its argument, which is what Clicked reads back.
  // With no parent given, the button goes on the fixture's canvas.
  Button* ButtonSaying(const std::string& name, Rect r, GameObject* parent = nullptr) {
    Button* b = MakeButton(name, parent ? parent : canvas->gameObject(), r);
    b->onClick.AddBinding(recorder->gameObject(), "TakeText", name);
    return b;
  }
  std::vector<std::string> Clicked() const {
    std::vector<std::string> out;
    // Cuts the name out of the call: "TakeText(Play)" has 14 characters, so 4 are taken from
    // position 9. Shorter entries such as "down" would make substr throw, so tests that record
    // those read the calls directly.
    for (const auto& c : recorder->calls) out.push_back(c.substr(9, c.size() - 10));  // TakeText(x)
    return out;
  }

  Canvas* canvas;
  CallRecorder* recorder;
};

TEST_F(EventSystemTest, AModalPanelBlocksTheWidgetsBeneathIt) {
  Button* play = ButtonSaying("Play", {100, 100, 200, 80});
  Image* loading = MakeImage("Loading", canvas->gameObject(), {0, 0, 1280, 720});  // a later sibling: on top
  Tap({200, 140});
  std::string why;
  // Click by object obeys the same blocking as a tap: the button is active and enabled but
  // covered, and the reason names what covers it.
  EXPECT_FALSE(events().Click(play->gameObject(), &why));
  EXPECT_NE(why.find("covered by \"Canvas/Loading\""), std::string::npos) << why;
  EXPECT_TRUE(Clicked().empty());

  loading->gameObject()->SetActive(false);
  Tap({200, 140});
  EXPECT_EQ(Clicked(), std::vector<std::string>{"Play"});

  // A dialog on a canvas of higher order blocks too, though it was made before.
  recorder->calls.clear();
  Canvas* dialogs = MakeCanvas("Dialogs", 5);
  MakeImage("Dim", dialogs->gameObject(), {0, 0, 1280, 720});
  Canvas* hud = MakeCanvas("Hud", 1);
  ButtonSaying("Fire", {100, 100, 200, 80}, hud->gameObject());
  // Dim, on order 5, takes the press although Hud was created after Dialogs: sorting order decides
  // before age does.
  Tap({200, 140});
  EXPECT_TRUE(Clicked().empty());
  // A panel that lets presses through does not block.
  dialogs->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Tap({200, 140});
  EXPECT_EQ(Clicked(), std::vector<std::string>{"Fire"}) << "the higher canvas of the two buttons wins";
}

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreOnTop) {
  Button* back = ButtonSaying("Back", {100, 100, 200, 200});
  ButtonSaying("Front", {150, 150, 200, 200});
  ButtonSaying("Inner", {100, 100, 50, 50}, back->gameObject());  // a child of Back, under Front
  // Child rects count from the parent's corner, so Inner spans 200 to 250 on both axes. The first
  // tap lies in Back and Front, the second in Back alone, the third in Inner and Front. Front wins
  // wherever it overlaps, even against Back's child.
  Tap({160, 160});
  Tap({120, 120});
  Tap({225, 225});
  EXPECT_EQ(Clicked(), (std::vector<std::string>{"Front", "Back", "Front"}));
  // Reordering moves Back together with its child, so the same two points now give Inner and Back.
  back->transform()->SetAsLastSibling();
  Tap({225, 225});
  Tap({160, 160});
  EXPECT_EQ(Clicked(), (std::vector<std::string>{"Front", "Back", "Front", "Inner", "Back"}))
      << "Back and its child now lie over Front, the child over its parent";
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  ButtonSaying("A", {100, 100, 100, 100});
  ButtonSaying("B", {300, 100, 100, 100});
  events().PointerDown(0, {150, 150});
  // The release lands in B, at 300 to 400 across, while the press was in A, at 100 to 200. Neither
  // button counts it as a click.
  events().PointerUp(0, {350, 150});
  EXPECT_TRUE(Clicked().empty()) << "released over another button";
  events().PointerDown(0, {150, 150});
  events().PointerMove(0, {190, 190});
  events().PointerUp(0, {190, 190});
  EXPECT_EQ(Clicked(), std::vector<std::string>{"A"}) << "moved inside the button";
}

TEST_F(EventSystemTest, APointerTriggerHearsDownAndUpAndItsReleaseWhenHidden) {
  GameObject* fire = MakeImage("Fire", canvas->gameObject(), {1000, 100, 150, 150})->gameObject();
  auto* trigger = fire->AddComponent<EventTrigger>();
  trigger->AddListener(EventTriggerType::PointerDown, [&] { recorder->calls.push_back("down"); });
  trigger->AddListener(EventTriggerType::PointerUp, [&] { recorder->calls.push_back("up"); });
  ButtonSaying("Jump", {100, 100, 100, 100});

  // Two fingers at once: one holds fire, the other taps a button.
  events().PointerDown(0, {1050, 150});
  // The second pointer has its own press and release, and its click must not end the hold of
  // pointer 0.
  Tap({150, 150}, 1);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "TakeText(Jump)"}));
  EXPECT_TRUE(events().IsPointerHeld(0));
  events().PointerUp(0, {600, 400});  // released off the button: still its release
  EXPECT_EQ(recorder->calls.back(), "up");

  recorder->calls.clear();
  events().PointerDown(0, {1050, 150});
  fire->SetActive(false);
  // The frame is what notices that the held object has gone and sends the release. The real
  // PointerUp that comes later must then find nothing left to release.
  Frames(1);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up"})) << "hidden while held: released at once";
  events().PointerUp(0, {1050, 150});
  EXPECT_EQ(recorder->calls.size(), 2u) << "and only once";
}

TEST_F(EventSystemTest, EngineMouseAndTouchesReachWidgetsWhileTheGameIsPaused) {
  ButtonSaying("Play", {100, 100, 200, 80});
  // Widgets must keep working at time scale 0, or a pause menu could not be used. The scale is
  // global, so the test sets it back to 1 at its end.
  Time::SetTimeScale(0);
  InputEvents::MouseMove({150, 130});
  InputEvents::MouseButtonDown(0);
  // Queued input is handled by the frame, so each step gets one before its effect is checked.
  Frames(1);
  EXPECT_TRUE(events().IsPointerOverGameObject());
  InputEvents::MouseButtonUp(0);
  Frames(1);
  InputEvents::TouchBegin(3, {250, 150});
  Frames(1);
  InputEvents::TouchEnd(3, {250, 150});
  Frames(1);
  InputEvents::MouseMove({700, 500});
  Frames(1);
  EXPECT_FALSE(events().IsPointerOverGameObject());
  // One click comes from the mouse and one from touch 3, both inside the same button.
  EXPECT_EQ(Clicked(), (std::vector<std::string>{"Play", "Play"}));
  Time::SetTimeScale(1);
}

TEST_F(EventSystemTest, DragsWaitForTheThresholdUnlessTheHandlerSaysNot) {
  auto* loose = MakeImage("Loose", canvas->gameObject(), {0, 0, 100, 100})->gameObject()->AddComponent<Stick>();
  auto* tight = MakeImage("Tight", canvas->gameObject(), {200, 0, 100, 100})->gameObject()->AddComponent<Stick>();
  tight->immediate = true;
  // Each pointer goes down on its own Stick and moves 2, then 4 px from the start. Neither is
  // released, so pointer 0 can go on with its drag below.
  for (int pointer : {0, 1}) {
    Vector2 at = pointer == 0 ? Vector2{50, 50} : Vector2{250, 50};
    events().PointerDown(pointer, at);
    events().PointerMove(pointer, at + Vector2{2, 0});
    events().PointerMove(pointer, at + Vector2{4, 0});
  }
  EXPECT_EQ(loose->drags, 0) << "4 px is inside the threshold";
  EXPECT_EQ(tight->drags, 2);
  // One px past the threshold, measured from the press at 50. The count becomes 1, so the earlier
  // short moves are not delivered late.
  events().PointerMove(0, {50 + events().dragThreshold + 1, 50});
  EXPECT_EQ(loose->drags, 1);
}

TEST_F(EventSystemTest, ExceptionsInHandlersAreLoggedAndRoutingGoesOn) {
  GameObject* go = MakeImage("Broken", canvas->gameObject(), {0, 0, 100, 100})->gameObject();
  go->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerDown,
                                                [] { throw std::runtime_error("boom"); });
  ButtonSaying("Play", {200, 0, 100, 100});
  Tap({50, 50});
  Tap({250, 50});
  // The throw in the first tap must not reach the test or leave the event system stuck; the second
  // tap still clicks.
  EXPECT_EQ(Clicked(), std::vector<std::string>{"Play"});
}

}  // namespace
}  // namespace gc::ui::test
