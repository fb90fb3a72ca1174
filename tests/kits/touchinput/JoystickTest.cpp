/*
 * Drives an on-screen stick by touch, keys and pad, and reads the result back through named axes.
 * A finger gives an offset from the centre of the stick's area, which becomes a vector no longer
 * than 1 with a dead zone in the middle. Touches take effect when a frame runs, while hiding the
 * stick clears its axes at once. Keys ease towards their full value, so those checks wait 30
 * frames.
 */
#include "kits/touchinput/Joystick.h"

#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

class JoystickTest : public ControlsTest {
 protected:
  // Area (0,0)-(400,250) on screen: the centre is (200, 125).
  Joystick* MakeStick() {
    return MakeControl<Joystick>("MoveStick", {0, 0, 0.4f, 0.5f}, [](Joystick& j) {
      j.horizontalAxisName = "HorizontalJoystick";
      j.verticalAxisName = "VerticalJoystick";
    });
  }
  static Vector2 Read() {
    return {VirtualInput::GetAxis("HorizontalJoystick"), VirtualInput::GetAxis("VerticalJoystick")};
  }
};

// The rows fit a dead zone of 10 pixels and a rim at 100, with the range between them stretched to
// 0..1. An offset of 55 gives (55 - 10) / 90 = 0.5. For (-30, 40) the length is 50, giving 40 / 90
// = 0.444 along (-0.6, 0.8), or (-0.267, 0.356).
TEST_F(JoystickTest, FingerOffsetsGiveAxesWithinOneWithADeadZone) {
  MakeStick();
  struct Row {
    Vector2 offset, expected;
  };
  // Each part of a unit vector on the diagonal: a far corner drag is cut to length 1 as a whole,
  // not to 1 on each axis.
  const float d = 1.0f / std::sqrt(2.0f);
  const Row rows[] = {
      {{0, 0}, {0, 0}},         {{8, 0}, {0, 0}},
      {{0, -10}, {0, 0}},  // inside the dead zone
      {{55, 0}, {0.5f, 0}},     {{0, -100}, {0, -1}},
      {{300, 0}, {1, 0}},  // past the rim: 1
      {{-400, -400}, {-d, -d}}, {{-30, 40}, {-0.2667f, 0.3556f}},
  };
  InputEvents::TouchBegin(1, {200, 125});
  Frames(1);
  for (const Row& r : rows) {
    InputEvents::TouchMove(1, Vector2(200, 125) + r.offset);
    Frames(1);
    Vector2 v = Read();
    EXPECT_NEAR(v.x, r.expected.x, 1e-3f) << r.offset.x << "," << r.offset.y;
    EXPECT_NEAR(v.y, r.expected.y, 1e-3f) << r.offset.x << "," << r.offset.y;
    EXPECT_LE(v.magnitude(), 1.0f + 1e-5f);
  }
}

TEST_F(JoystickTest, LettingGoRecentresTheStick) {
  Joystick* stick = MakeStick();
  // The offset counts from the area's centre, not from where the finger landed: 180 pixels to the
  // right is past the rim before any move.
  InputEvents::TouchBegin(3, {380, 125});
  Frames(1);
  ASSERT_GT(Read().x, 0.9f);
  InputEvents::TouchEnd(3, {380, 125});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));
  EXPECT_EQ(stick->handleOffset(), Vector2(0, 0));
}

TEST_F(JoystickTest, APressOutsideTheAreaDoesNotTakeTheStick) {
  MakeStick();
  InputEvents::TouchBegin(1, {700, 125});
  Frames(1);
  InputEvents::TouchMove(1, {300, 125});  // dragging in later does not count either
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));
}

TEST_F(JoystickTest, HidingTheStickMidDragReleasesIt) {
  Joystick* stick = MakeStick();
  InputEvents::TouchBegin(1, {200, 200});
  Frames(1);
  ASSERT_GT(Read().y, 0.5f);
  stick->gameObject()->SetActive(false);
  // No frame runs in between, so hiding itself must zero the axes.
  EXPECT_EQ(Read(), Vector2(0, 0));
  // The same finger is still down inside the area, but it no longer owns the stick.
  InputEvents::TouchMove(1, {200, 220});
  Frames(1);
  EXPECT_EQ(Read(), Vector2(0, 0));
}

TEST_F(JoystickTest, KeysAndPadDriveItOnlyWhileItTakesInput) {
  Joystick* stick = MakeStick();
  InputEvents::KeyDown(KeyCode::W);
  Frames(30);
  EXPECT_FLOAT_EQ(Read().y, 1.0f);
  InputEvents::KeyUp(KeyCode::W);
  Frames(30);
  EXPECT_EQ(Read().y, 0.0f);

  // The pad's stick stays pushed for the rest of the test, so each 0 below means the input is
  // being ignored and not that it has ended.
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftX, -1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(Read().x, -1.0f);

  stick->interactable = false;
  Frames(1);
  EXPECT_EQ(Read().x, 0.0f);  // let go at once
  InputEvents::KeyDown(KeyCode::D);
  Frames(30);
  EXPECT_EQ(Read().x, 0.0f);

  // Made interactable again before it is hidden, so that being hidden is the only thing holding it
  // back.
  stick->interactable = true;
  stick->gameObject()->SetActive(false);
  Frames(30);
  EXPECT_EQ(Read().x, 0.0f);
  stick->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(Read().x, -1.0f);  // the pad pushes further than the key still easing in
}

// A stick named like the engine's axes is the engine's axis: the hero reads one value.
TEST_F(JoystickTest, AStickNamedHorizontalIsTheEngineAxis) {
  // No names are set here, so the test also fixes the stick's default axis name.
  MakeControl<Joystick>("Stick", {0, 0, 0.4f, 0.5f});
  // 55 pixels right of the centre at 200, which is half tilt.
  InputEvents::TouchBegin(1, {255, 125});
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
  InputEvents::TouchEnd(1, {255, 125});
  Frames(1);
  InputEvents::KeyDown(KeyCode::LeftArrow);  // a key the stick does not bind
  Frames(30);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

}  // namespace
}  // namespace gc::test
