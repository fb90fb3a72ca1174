#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/touchinput/ButtonHandler.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

using CanvasControlTest = ControlsTest;

// A control laid out on a canvas takes its place from its rect and its pointers from the
// interface's event system, once per press, so a panel over it blocks it like any widget.
TEST_F(CanvasControlTest, ButtonOnACanvasPressesOncePerTouchAndSitsWhereItsRectIs) {
  GameObject* canvas = Create("Canvas");
  canvas->AddComponent<ui::RectTransform>();
  canvas->AddComponent<ui::Canvas>();
  GameObject* go = Create("Punch", canvas->transform());
  go->SetActive(false);
  auto* rect = go->AddComponent<ui::RectTransform>();
  rect->SetAnchors({1, 0}, {1, 0});
  rect->SetPivot({1, 0});
  rect->SetSizeDelta({100, 100});
  go->AddComponent<ui::Image>();
  auto* button = go->AddComponent<ButtonHandler>();
  button->buttonName = "Punch";
  go->SetActive(true);
  Frames(1);
  Rect r = button->screenRect();
  EXPECT_GT(r.x, 500.0f) << "placed by its rect at the right edge, not by its empty area";
  int downs = 0;
  InputEvents::TouchBegin(1, {r.x + r.width / 2, r.y + r.height / 2});
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    downs += VirtualInput::GetButtonDown("Punch") ? 1 : 0;
  }
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(button->isHeld());
  InputEvents::TouchEnd(1, {r.x + r.width / 2, r.y + r.height / 2});
  Frames(2);
  EXPECT_FALSE(button->isHeld());
}

}  // namespace
}  // namespace gc::test
