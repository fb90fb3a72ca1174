#include "kits/touchinput/ButtonHandler.h"

#include "engine/core/Reflection.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

class ButtonHandlerTest : public ControlsTest {
 protected:
  // Area (800,0)-(1000,100).
  ButtonHandler* MakeButton(const std::string& name, KeyCode key = KeyCode::None) {
    return MakeControl<ButtonHandler>(name + "Button", {0.8f, 0, 0.2f, 0.2f}, [&](ButtonHandler& b) {
      b.buttonName = name;
      b.keyBinding = key;
    });
  }
  // "D" down, "U" up, "H" held, "." nothing, for one frame's reads.
  static std::string Flags(const std::string& name) {
    std::string f;
    if (VirtualInput::GetButtonDown(name)) f += 'D';
    if (VirtualInput::GetButtonUp(name)) f += 'U';
    if (VirtualInput::GetButton(name)) f += 'H';
    return f.empty() ? "." : f;
  }
  std::string Run(const std::string& name, int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      out += (out.empty() ? "" : " ") + Flags(name);
    }
    return out;
  }
};

TEST_F(ButtonHandlerTest, PressAndReleaseEachLastOneFrame) {
  MakeButton("Punch");
  EXPECT_TRUE(VirtualInput::ButtonExists("Punch"));
  InputEvents::TouchBegin(1, {900, 50});
  // The control presses in the frame the finger lands; scripts see it from the next frame.
  EXPECT_EQ(Run("Punch", 3), ". DH H");
  InputEvents::TouchEnd(1, {500, 400});  // released wherever the finger lifts
  EXPECT_EQ(Run("Punch", 3), "H U .");
}

TEST_F(ButtonHandlerTest, AHiddenHeldButtonReportsItsRelease) {
  ButtonHandler* button = MakeButton("FireBullet");
  InputEvents::TouchBegin(1, {900, 50});
  Frames(2);
  ASSERT_TRUE(VirtualInput::GetButton("FireBullet"));
  button->gameObject()->SetActive(false);
  EXPECT_EQ(Run("FireBullet", 2), "U .");
  // The finger still lies where the button was: nothing happens until it lifts and lands again.
  button->gameObject()->SetActive(true);
  InputEvents::TouchMove(1, {905, 50});
  EXPECT_EQ(Run("FireBullet", 2), ". .");
  InputEvents::TouchEnd(1, {905, 50});
  Frames(1);
  InputEvents::TouchBegin(2, {905, 50});
  EXPECT_EQ(Run("FireBullet", 2), ". DH");
}

TEST_F(ButtonHandlerTest, ItsKeyActsOnlyWhileTheButtonTakesInput) {
  ButtonHandler* button = MakeButton("Kick", KeyCode::K);
  InputEvents::KeyDown(KeyCode::K);
  EXPECT_EQ(Run("Kick", 3), ". DH H");
  button->interactable = false;
  EXPECT_EQ(Run("Kick", 2), "H U");  // let go in the next poll, seen a frame later
  InputEvents::KeyUp(KeyCode::K);
  Frames(1);
  button->gameObject()->SetActive(false);
  InputEvents::KeyDown(KeyCode::K);
  EXPECT_EQ(Run("Kick", 3), ". . .");
}

TEST_F(ButtonHandlerTest, FingerAndKeyTogetherMakeOnePress) {
  MakeButton("Jump", KeyCode::J);
  InputEvents::TouchBegin(1, {900, 50});
  InputEvents::KeyDown(KeyCode::J);
  EXPECT_EQ(Run("Jump", 2), ". DH");
  InputEvents::TouchEnd(1, {900, 50});
  EXPECT_EQ(Run("Jump", 2), "H H");  // the key still holds it
  InputEvents::KeyUp(KeyCode::J);
  EXPECT_EQ(Run("Jump", 2), "H U");
}

TEST_F(ButtonHandlerTest, AnAxisButtonHoldsItsAxis) {
  ButtonHandler* climb = MakeControl<ButtonHandler>("Climb", {0.8f, 0, 0.2f, 0.2f}, [](ButtonHandler& b) {
    b.buttonName = "Up/Down";
    b.kind = ButtonHandler::Kind::Axis;
    b.keyBinding = KeyCode::R;
  });
  InputEvents::TouchBegin(1, {900, 50});
  Frames(1);
  EXPECT_EQ(Input::GetAxisRaw("Up/Down"), 1.0f);
  InputEvents::TouchEnd(1, {900, 50});
  Frames(1);
  EXPECT_EQ(Input::GetAxisRaw("Up/Down"), 0.0f);
  // Scene bindings by name, as an interface trigger calls them.
  TypeRegistry::Call(climb, "SetAxisNegativeState", {});
  EXPECT_EQ(VirtualInput::GetAxis("Up/Down"), -1.0f);
  climb->gameObject()->SetActive(false);
  EXPECT_EQ(VirtualInput::GetAxis("Up/Down"), 0.0f);
}

TEST_F(ButtonHandlerTest, TheTopmostControlTakesAPressAndFingersPressSeveral) {
  ButtonHandler* low = MakeButton("Low");
  ButtonHandler* high = MakeButton("High");
  high->sortOrder = 1;
  MakeControl<ButtonHandler>("Other", {0, 0, 0.1f, 0.1f}, [](ButtonHandler& b) { b.buttonName = "Other"; });
  InputEvents::TouchBegin(1, {900, 50});
  InputEvents::TouchBegin(2, {50, 25});
  Frames(2);
  EXPECT_TRUE(VirtualInput::GetButton("High"));
  EXPECT_FALSE(VirtualInput::GetButton("Low"));
  EXPECT_TRUE(VirtualInput::GetButton("Other"));
  // The mouse's left button is one more pointer.
  high->interactable = false;
  InputEvents::MouseMove({950, 90});
  InputEvents::MouseButtonDown(0);
  Frames(2);
  EXPECT_TRUE(low->isHeld());
}

}  // namespace
}  // namespace gc::test
