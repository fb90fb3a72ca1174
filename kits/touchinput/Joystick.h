#pragma once
#include <string>

#include "kits/touchinput/BindingAxes.h"
#include "kits/touchinput/ScreenControl.h"
#include "kits/touchinput/VirtualName.h"

namespace gc {

// An on-screen thumb stick writing two named axes, each in [-1, 1]. The knob follows the finger
// up to `movementRange` pixels from the centre of the control's area; inside `deadZone` (a
// fraction of the range) it reads 0, and beyond it the value rises from 0 to 1 at the rim.
// Letting go re-centres it. On desktop the keys and the pad stick of its bindings drive it
// while no finger does.
class Joystick : public ScreenControl {
 public:
  enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  AxisOption axesToUse = AxisOption::Both;
  float movementRange = 100.0f;
  float deadZone = 0.1f;
  KeyCode upKey = KeyCode::W;
  KeyCode leftKey = KeyCode::A;
  KeyCode downKey = KeyCode::S;
  KeyCode rightKey = KeyCode::D;
  StickBinding gamepadBinding = StickBinding::LeftStick;

  // The knob's offset from the centre in pixels, for drawing.
  Vector2 handleOffset() const { return handleOffset_; }
  // The value last written, before the axis option picks components.
  Vector2 value() const { return value_; }

 protected:
  void Configure() override;
  void PressStarted(const ui::PointerEventData& e) override;
  void PressMoved(const ui::PointerEventData& e) override;
  void PressEnded(const ui::PointerEventData& e) override;
  void PollBindings() override;
  void ReleaseAll() override;

 private:
  bool usesHorizontal() const { return axesToUse != AxisOption::OnlyVertical; }
  bool usesVertical() const { return axesToUse != AxisOption::OnlyHorizontal; }
  void MoveKnob(Vector2 pointer);
  void Write(Vector2 v);

  BindingAxes bindings_;
  VirtualName horizontalName_, verticalName_;
  Vector2 handleOffset_;
  Vector2 value_;
};

}  // namespace gc
