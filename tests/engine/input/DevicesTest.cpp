/*
 * Feeds raw device events through InputEvents and reads them back through Input the way game code
 * does. Events given between frames show up once Frame() has called Input::BeginFrame, so each
 * test feeds, advances and then checks. Down and up edges last for one frame, while held state
 * carries over until a release, a loss of focus or a disconnect ends it. Input is static state
 * shared by the tests, which is why the fixture resets it before and after each one.
 */
#include "tests/engine/input/InputFixture.h"

namespace gc::test {
namespace {

// Two sources holding one name count as a single press. The down edge comes with the first source
// and the up edge only once the last one lets go, so the second press at frame two and the key
// release at frame three raise no edge.
TEST_F(InputTest, AKeyAndAnOnScreenButtonOfOneNameMakeOnePress) {
  // Space presses "Jump" itself; an on-screen Jump button bound to Space presses it a frame later.
  InputEvents::KeyDown(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  Input::PressVirtualButton("Jump");
  Frame();
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  InputEvents::KeyUp(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Input::GetButton("Jump"));  // still held on screen
  EXPECT_FALSE(Input::GetButtonUp("Jump"));
  Input::ReleaseVirtualButton("Jump");
  Frame();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_FALSE(Input::GetButton("Jump"));
}

// Losing focus acts as a release on every device fed here, since no release events follow it. Keys
// and buttons get a normal up edge, so code waiting for a release still sees one.
TEST_F(InputTest, FocusLostLetsEverythingGo) {
  InputEvents::KeyDown(KeyCode::W);
  InputEvents::MouseButtonDown(1);
  InputEvents::GamepadButtonDown(0, GamepadButton::A);
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftX, 1.0f);
  InputEvents::TouchBegin(1, {10, 10});
  Frame();
  InputEvents::FocusLost();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  // Space is not pressed in this test, so Jump was held through another device, and its up edge
  // has to come through as well.
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
  // A canceled touch stays listed for one frame so that readers can see how it ended; the frame
  // after drops it.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// The index follows landing order, not finger id: finger 5 landed first and stays at index 0
// although 2 is the lower id. Once finger 5 has shown Ended for a frame it leaves the list, and
// finger 2 moves from index 1 to 0.
TEST_F(InputTest, TouchesGoThroughTheirPhasesInLandingOrder) {
  InputEvents::TouchBegin(5, {10, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  InputEvents::TouchBegin(2, {50, 50});
  InputEvents::TouchMove(5, {15, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the move since the last frame: (15, 20) minus (10, 20) gives (5, 0).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  InputEvents::TouchEnd(5, {15, 20});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

// Both events arrive before a single frame, yet Began and Ended each get a frame of their own. The
// end is held back by one frame, otherwise a quick tap would never be seen to begin.
TEST_F(InputTest, AFingerLiftedInTheFrameItLandedStillShows) {
  InputEvents::TouchBegin(3, {1, 1});
  InputEvents::TouchEnd(3, {1, 1});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, GamepadsAreReadOneByOneOrTogether) {
  InputEvents::GamepadButtonDown(1, GamepadButton::B);
  InputEvents::GamepadAxisMoved(0, GamepadAxis::RightX, 0.3f);
  InputEvents::GamepadAxisMoved(1, GamepadAxis::RightX, -0.8f);
  InputEvents::GamepadAxisMoved(1, GamepadAxis::LeftTrigger, -0.5f);
  Frame();
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::B));
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::B, 1));
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::B, 0));
  EXPECT_TRUE(Input::GetKey(KeyCode::GamepadB));
  // With no pad given, the stronger deflection wins whatever its sign: -0.8 from pad 1 beats 0.3
  // from pad 0. The values are not added up, which would give -0.5.
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::RightX), -0.8f);
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::RightX, 0), 0.3f);
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftTrigger, 1), 0.0f);  // triggers never go below 0
  // The "any pad" button stays held while another pad still holds it.
  InputEvents::GamepadButtonDown(0, GamepadButton::B);
  InputEvents::GamepadButtonUp(1, GamepadButton::B);
  Frame();
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::B));
  EXPECT_FALSE(Input::GetGamepadButtonUp(GamepadButton::B));
  // Pad 0 is the last one holding B, so pulling it out has to raise the up edge without any
  // button-up event.
  InputEvents::GamepadDisconnected(0);
  Frame();
  EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::B));
  EXPECT_FALSE(Input::IsGamepadConnected(0));
  EXPECT_TRUE(Input::IsGamepadConnected(1));
}

TEST_F(InputTest, MousePositionAndWheel) {
  InputEvents::MouseMove({640, 10});
  InputEvents::MouseWheel({0, 1});
  // Wheel events within one frame add up, 1 + 2 = 3, and the named axis reads a tenth of that,
  // 0.3. The next frame starts again from zero.
  InputEvents::MouseWheel({0, 2});
  InputEvents::MouseButtonDown(2);
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(640, 10, 0));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.3f, 1e-5f);
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse2));
  EXPECT_TRUE(Input::GetButton("Fire3"));
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  // A button number that no event has pressed reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, KeyNamesReadBackAsScenesWriteThem) {
  EXPECT_EQ(ParseKeyCode("space"), KeyCode::Space);
  EXPECT_EQ(ParseKeyCode("W"), KeyCode::W);
  EXPECT_EQ(ParseKeyCode("Keypad6"), KeyCode::Keypad6);
  EXPECT_EQ(ParseKeyCode("GamepadRightShoulder"), KeyCode::GamepadRightShoulder);
  // A near miss gives nullopt instead of the closest key.
  EXPECT_EQ(ParseKeyCode("Spacebar"), std::nullopt);
  // The round trip over every code catches a code without a name of its own: if two codes shared a
  // name, one of them would parse back as the other.
  for (int k = 0; k < kKeyCodeCount; ++k) {
    EXPECT_EQ(ParseKeyCode(KeyCodeName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
  }
  // The window reports pads by these names.
  EXPECT_EQ(ParseGamepadAxis("lefty"), GamepadAxis::LeftY);
  EXPECT_EQ(ParseGamepadAxis("righttrigger"), GamepadAxis::RightTrigger);
  EXPECT_EQ(ParseGamepadButton("dpleft"), GamepadButton::DPadLeft);
  EXPECT_EQ(ParseGamepadButton("leftshoulder"), GamepadButton::LeftShoulder);
  EXPECT_EQ(ParseGamepadButton("a"), GamepadButton::A);
  EXPECT_EQ(ParseGamepadButton("Trigger"), std::nullopt);
  EXPECT_EQ(GamepadKey(GamepadButton::DPadRight), KeyCode::GamepadDPadRight);

  // The window feeds by these names; names the game has no code for are passed over.
  InputEvents::KeyDown("LeftShift");
  InputEvents::KeyDown("Menu");
  InputEvents::GamepadButtonDown(0, "dpup");
  InputEvents::GamepadAxisMoved(0, "righttrigger", 0.5f);
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::DPadUp, 0));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger, 0), 0.5f);
}

}  // namespace
}  // namespace gc::test
