/*
 * Tests the named buttons and axes by themselves, without a world or any controls. The state is
 * static and shared with the engine's Input, so a value written on one side is read on the other.
 * Button changes wait for the next BeginFrame, which each test calls by hand through Frame.
 */
#include "kits/touchinput/VirtualInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

class VirtualInputTest : public ::testing::Test {
 protected:
  // Reset on both sides, so that neither names nor held keys pass from one test to the next.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  static void Frame() { Input::BeginFrame(1.0f / 60.0f); }
};

TEST_F(VirtualInputTest, ButtonDownAndUpLastOneFrame) {
  VirtualInput::RegisterVirtualButton("Kick");
  VirtualInput::SetButtonDown("Kick");
  EXPECT_FALSE(VirtualInput::GetButtonDown("Kick"));  // from the next frame, for every reader alike
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonDown("Kick"));
  EXPECT_TRUE(VirtualInput::GetButton("Kick"));
  Frame();
  EXPECT_FALSE(VirtualInput::GetButtonDown("Kick"));
  EXPECT_TRUE(VirtualInput::GetButton("Kick"));
  VirtualInput::SetButtonUp("Kick");
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonUp("Kick"));
  EXPECT_FALSE(VirtualInput::GetButton("Kick"));
  Frame();
  EXPECT_FALSE(VirtualInput::GetButtonUp("Kick"));
}

TEST_F(VirtualInputTest, AxisSettersAndTheEngineReadOneValue) {
  VirtualInput::RegisterVirtualAxis("Up/Down");
  // The setters are static and share one signature, so plain function pointers can hold them.
  const std::pair<void (*)(std::string_view), float> rows[] = {
      {VirtualInput::SetAxisPositive, 1.0f}, {VirtualInput::SetAxisNegative, -1.0f}, {VirtualInput::SetAxisZero, 0.0f}};
  for (auto [set, expected] : rows) {
    set("Up/Down");
    Frame();
    EXPECT_EQ(VirtualInput::GetAxis("Up/Down"), expected);
    EXPECT_EQ(Input::GetAxisRaw("Up/Down"), expected);
  }
  VirtualInput::SetAxis("Horizontal", 0.25f);
  // No Frame in between: an axis write can be read at once, unlike a button press.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
  InputEvents::KeyDown(KeyCode::A);
  Frame();
  EXPECT_LT(VirtualInput::GetAxis("Horizontal"), 0.0f);  // the keyboard acted last
}

TEST_F(VirtualInputTest, RegistryCountsItsUsersAndWritesRegister) {
  EXPECT_FALSE(VirtualInput::ButtonExists("Throttle"));
  // Nothing has registered this name; the write itself does so.
  VirtualInput::SetButtonDown("Throttle");
  EXPECT_TRUE(VirtualInput::ButtonExists("Throttle"));
  VirtualInput::RegisterVirtualAxis("HorizontalJoystick");
  VirtualInput::RegisterVirtualAxis("HorizontalJoystick");
  // Two users registered the name, so the first removal leaves it in place and the second takes it
  // away. Two controls can so share an axis, and one can go without breaking the other.
  VirtualInput::UnRegisterVirtualAxis("HorizontalJoystick");
  EXPECT_TRUE(VirtualInput::AxisExists("HorizontalJoystick"));
  VirtualInput::UnRegisterVirtualAxis("HorizontalJoystick");
  EXPECT_FALSE(VirtualInput::AxisExists("HorizontalJoystick"));
  EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));  // an engine axis, not a virtual one
}

// A misspelt name must not fill the log each frame. Four rounds make twelve reads but only two log
// lines, as the down and up reads of one button share a single report.
TEST_F(VirtualInputTest, UnknownNamesReadZeroWithOneLogLineEach) {
  LogCapture log;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(VirtualInput::GetAxis("Camera Z"), 0.0f);
    EXPECT_FALSE(VirtualInput::GetButtonDown("FireLaser"));
    EXPECT_FALSE(VirtualInput::GetButtonUp("FireLaser"));
    // A new frame must not make the names count as unreported again.
    Frame();
  }
  EXPECT_EQ(log.Count("'Camera Z'"), 1);
  EXPECT_EQ(log.Count("'FireLaser'"), 1);
}

}  // namespace
}  // namespace gc::test
