#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "kits/touchinput/BindingPress.h"
#include "kits/touchinput/DesktopBinding.h"
#include "kits/touchinput/ScreenControl.h"
#include "kits/touchinput/VirtualName.h"

namespace gc {

// An on-screen button pressing a named virtual button ("Punch", "Jump", "FireBullet"), or, as
// an axis button, holding a named axis at `axisValue` while pressed (the helicopter's climb and
// sink on "Up/Down"). A finger, its key, its pad button, or a scene binding calling
// SetDownState can hold it; it is released when the last of them lets go, or at once when the
// control is hidden, disabled or made non-interactable. A key counts only from a press made
// while the control takes input: a button that shows up under a held key (the get-out button
// after the get-in key put the hero in the car) waits for the next press.
class ButtonHandler : public ScreenControl, public DesktopBinding {
 public:
  enum class Kind { Button, Axis };

  std::string buttonName = "Fire1";
  Kind kind = Kind::Button;
  float axisValue = 1.0f;
  KeyCode keyBinding = KeyCode::None;
  // A pad button by its key name ("GamepadX", "GamepadRightShoulder").
  KeyCode gamepadBinding = KeyCode::None;

  bool isHeld() const { return held_; }
  KeyCode desktopKey() const override { return keyBinding; }
  KeyCode desktopPadButton() const override { return gamepadBinding; }

  // Scene bindings (pointer triggers of the interface).
  void SetDownState();
  void SetUpState();
  void SetAxisPositiveState();
  void SetAxisNeutralState();
  void SetAxisNegativeState();

 protected:
  void Configure() override;
  void PressStarted(const ui::PointerEventData& e) override;
  void PressEnded(const ui::PointerEventData& e) override;
  void PollBindings() override;
  void ReleaseAll() override;

 private:
  void Refresh();
  void WriteAxis(float value);

  VirtualName name_;
  BindingPress key_, pad_;
  bool pointerHeld_ = false;
  bool keyHeld_ = false;
  bool bindingHeld_ = false;
  bool held_ = false;
  float heldAxisValue_ = 0.0f;
};

}  // namespace gc
