/*
 * Checks that a pad reports movement per frame, not position: a swipe reads as the pixels moved
 * since the last frame, times a sensitivity, and falls back to 0 when nothing moves.
 */
#include "kits/touchinput/TouchPad.h"

#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

class TouchPadTest : public ControlsTest {
 protected:
  // The right half of the screen.
  TouchPad* MakePad() {
    // Halves the vertical axis alone, so a mix-up of the two axes would show.
    return MakeControl<TouchPad>("CameraPad", {0.5f, 0, 0.5f, 1}, [](TouchPad& p) { p.ySensitivity = 0.5f; });
  }
  static Vector2 Read() { return {VirtualInput::GetAxis("Camera X"), VirtualInput::GetAxis("Camera Y")}; }
};

TEST_F(TouchPadTest, ASwipeReadsThisFramesMovement) {
  MakePad();
  InputEvents::TouchBegin(1, {700, 200});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));
  // Moves by (-10, 60), which reads as (-10, 30).
  InputEvents::TouchMove(1, {690, 260});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(-10, 30));
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));  // a resting finger reads 0
  // Moved and lifted within one frame: the lift wins and the last movement is dropped.
  InputEvents::TouchMove(1, {690, 250});
  InputEvents::TouchEnd(1, {690, 240});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));
}

TEST_F(TouchPadTest, MouseDragAndRightStickSwipeOnDesktop) {
  TouchPad* pad = MakePad();
  // Left of the pad's area, which starts at x = 500: this mouse drag works from anywhere on the
  // screen.
  InputEvents::MouseMove({100, 100});
  Frames(1);
  InputEvents::MouseButtonDown(1);
  InputEvents::MouseMove({120, 140});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(20, 20));
  InputEvents::MouseButtonUp(1);
  InputEvents::MouseMove({150, 150});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));

  InputEvents::GamepadAxisMoved(0, GamepadAxis::RightY, 1.0f);
  Frames(1);
  // Full tilt acts as a swipe of 600 pixels a second: 10 in one frame, halved to 5.
  EXPECT_NEAR(Read().y, 600.0f / 60.0f * 0.5f, 1e-3f);
  pad->gameObject()->SetActive(false);
  EXPECT_EQ(Read(), Vector2(0, 0));
  // The stick is still pushed, so a hidden pad must not pick it up again.
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));
}

}  // namespace
}  // namespace gc::test
