/*
 * Feeds simulated key, gamepad, mouse and touch events to the input system and checks what Input
 * reports by name. Events are queued through InputEvents and show up in the device values after
 * Frame, whereas writes to virtual axes are readable at once. Device values ease, snap or pass
 * through dead zones depending on the axis, and frames of 1/60 s make each expected number
 * computable. The later tests cover names shared by devices and on-screen controls, and names that
 * do not exist.
 */
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

// Each frame moves the value by 3/60 = 0.05. Thirty frames would reach 1.5 but stop at 1; after
// the release ten frames take off 0.5 and ten more bring it to 0. The raw value skips the easing
// and follows the key directly.
TEST_F(InputTest, KeyboardAxisEasesInAndFallsBackWithGravity) {
  InputEvents::KeyDown(KeyCode::D);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);  // sensitivity 3 a second
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frame(29);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // full after 1/3 s, never beyond
  InputEvents::KeyUp(KeyCode::D);
  Frame(10);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);  // gravity 3 a second
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  Frame(10);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// The value stands at 1 when the direction flips. It drops to 0 first and then eases for one frame
// to -0.05; without the snap it would read 0.95.
TEST_F(InputTest, KeyboardAxisSnapsThroughZeroWhenReversed) {
  InputEvents::KeyDown(KeyCode::W);
  Frame(30);
  InputEvents::KeyUp(KeyCode::W);
  InputEvents::KeyDown(KeyCode::DownArrow);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Vertical"), -3.0f / 60.0f, 1e-5f);
}

// A and the right arrow are different keys bound to opposite ends of the same axis, and together
// they hold it at exactly 0.
TEST_F(InputTest, OppositeKeysCancel) {
  InputEvents::KeyDown(KeyCode::A);
  InputEvents::KeyDown(KeyCode::RightArrow);
  Frame(30);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// Keys stay held from one step to the next: E gives 1, E with Q gives 0, releasing E leaves Q at
// -1, and releasing Q ends at 0. This axis has no easing, so one frame reaches the exact value.
TEST_F(InputTest, UpDownIsExactlyMinusOneZeroOrOne) {
  struct Step {
    std::vector<KeyCode> down, up;
    float expected;
  };
  const Step steps[] = {
      {{KeyCode::E}, {}, 1.0f},  {{}, {}, 1.0f},           {{KeyCode::Q}, {}, 0.0f},
      {{}, {KeyCode::E}, -1.0f}, {{}, {KeyCode::Q}, 0.0f},
  };
  for (const Step& s : steps) {
    for (KeyCode k : s.down) InputEvents::KeyDown(k);
    for (KeyCode k : s.up) InputEvents::KeyUp(k);
    Frame();
    EXPECT_EQ(Input::GetAxis("Up/Down"), s.expected);
    EXPECT_EQ(Input::GetAxisRaw("Up/Down"), s.expected);
  }
  InputEvents::GamepadButtonDown(0, GamepadButton::DPadUp);
  Frame();
  EXPECT_EQ(Input::GetAxis("Up/Down"), 1.0f);
}

// Deflection up to 0.19 reads as 0 and the rest is stretched to fill 0 to 1, so there is no jump
// at the edge: (0.595 - 0.19) / (1 - 0.19) = 0.5. The stick is not eased, so the raw value is the
// same.
TEST_F(InputTest, StickHasADeadZoneAndReachesFullDeflection) {
  struct Row {
    float stick, expected;
  };
  const Row rows[] = {{0.1f, 0.0f}, {0.19f, 0.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {0.595f, 0.5f}};
  for (const Row& r : rows) {
    InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftY, r.stick);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Vertical"), r.expected, 1e-5f) << r.stick;
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), r.expected, 1e-5f) << r.stick;
  }
}

// The larger magnitude wins, not the latest event. After one frame the key is at 0.05 against
// about -0.51 from the stick, that is (0.6 - 0.19) / 0.81; once fully eased in, the key's 1 is
// larger.
TEST_F(InputTest, TheDevicePushedFurthestWins) {
  InputEvents::GamepadAxisMoved(2, GamepadAxis::LeftX, -0.6f);
  InputEvents::KeyDown(KeyCode::D);
  Frame();
  EXPECT_LT(Input::GetAxis("Horizontal"), -0.4f);  // the stick beats the key still easing in
  Frame(30);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

// Motion is scaled by 0.1 a pixel: 20 pixels right read as 2, 10 down in y as -1, and a finger
// drag of 40 pixels as 4.
TEST_F(InputTest, MouseAxesFollowMouseMotionAndFirstFingerDrags) {
  InputEvents::MouseMove({100, 100});
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // the first position is no movement
  InputEvents::MouseMove({120, 90});
  Frame();
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.0f, 1e-5f);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1.0f, 1e-5f);
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // motion lasts the frame it happened in

  InputEvents::TouchBegin(7, {300, 300});
  Frame();
  InputEvents::TouchMove(7, {300, 340});
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), 4.0f, 1e-5f);
  EXPECT_EQ(Input::mousePosition().y, 90.0f);  // touches do not move the mouse
}

// One value per name: the device's "Horizontal" and the on-screen stick's are the same number.
TEST_F(InputTest, VirtualAndDeviceWritesShareOneAxis) {
  InputEvents::KeyDown(KeyCode::D);
  Frame(30);
  ASSERT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

  // A virtual write takes over the shared value until a device acts on that axis or the write is
  // zero.
  Input::SetVirtualAxis("Horizontal", -0.4f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.4f);  // seen at once
  Frame(3);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.4f);  // held while the key only stays held
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.4f);

  InputEvents::KeyUp(KeyCode::D);  // the keyboard acts: it takes the axis back
  Frame();
  // One frame after the release the eased value is 0.95, while the raw value is already 0.
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.9f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

  Input::SetVirtualAxis("Horizontal", 0.7f);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.7f);
  // Writing zero lets go of the axis: it reads 0 now, and from the next frame the device value
  // shows through again.
  Input::SetVirtualAxis("Horizontal", 0.0f);  // released on screen
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  Frame();
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);  // the keyboard's easing value is back
  // The easing went on underneath the virtual value: three frames after the key came up it stands
  // at 0.85, not at the 0.95 last seen.
  EXPECT_LT(Input::GetAxis("Horizontal"), 0.9f);
}

// With no device behind the name nothing eases, resets or clamps the value, so 3.5 comes back
// unchanged after five frames.
TEST_F(InputTest, VirtualOnlyAxisKeepsItsValueUntilWritten) {
  Input::AddVirtualAxis("Camera Y");
  EXPECT_EQ(Input::GetAxis("Camera Y"), 0.0f);
  Input::SetVirtualAxis("Camera Y", 3.5f);
  Frame(5);
  EXPECT_EQ(Input::GetAxis("Camera Y"), 3.5f);
  Input::RemoveVirtualAxis("Camera Y");
  EXPECT_FALSE(Input::HasAxis("Camera Y"));
}

// Two controls may register the same name, and it lasts until both have removed it. "Jump" also
// belongs to a device, so removing its virtual part leaves the button itself known.
TEST_F(InputTest, VirtualNamesCountTheirUsers) {
  Input::AddVirtualButton("Fire");
  Input::AddVirtualButton("Fire");
  Input::RemoveVirtualButton("Fire");
  EXPECT_TRUE(Input::HasVirtualButton("Fire"));
  Input::RemoveVirtualButton("Fire");
  EXPECT_FALSE(Input::HasButton("Fire"));
  // A device name keeps its devices when its virtual part goes.
  Input::AddVirtualButton("Jump");
  Input::RemoveVirtualButton("Jump");
  EXPECT_TRUE(Input::HasButton("Jump"));
  EXPECT_FALSE(Input::HasVirtualButton("Jump"));
}

// A misspelt name reads as zero or false instead of failing. It is logged once, even when asked
// for through different getters and over several frames; the total of two lines shows that nothing
// else was logged.
TEST_F(InputTest, UnknownNamesReadZeroAndAreReportedOnce) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Input::GetAxis("Throtle"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Throtle"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Jmup"));
    EXPECT_FALSE(Input::GetButton("Jmup"));
    Frame();
  }
  EXPECT_EQ(log.Count("Throtle"), 1);
  EXPECT_EQ(log.Count("Jmup"), 1);
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace gc::test
