/*
 * Turns a finger's position, or the keys and pad stick while no finger is down, into a knob offset
 * and an axis value. Both ways end in Write, which keeps the whole vector and sends on only the
 * components the axis option allows. Configure has to run first, because it limits the range and
 * dead zone that the arithmetic divides by; the base class calls it on enabling, before the
 * control joins the router.
 */
#include "kits/touchinput/Joystick.h"

#include "engine/core/Time.h"
#include "engine/input/InputReflection.h"
#include "kits/touchinput/VirtualInput.h"

namespace gc {

template <>
struct EnumNames<Joystick::AxisOption> {
  static const std::vector<std::pair<std::string, Joystick::AxisOption>>& Get() {
    static const std::vector<std::pair<std::string, Joystick::AxisOption>> names = {
        {"Both", Joystick::AxisOption::Both},
        {"OnlyHorizontal", Joystick::AxisOption::OnlyHorizontal},
        {"OnlyVertical", Joystick::AxisOption::OnlyVertical}};
    return names;
  }
};

GC_REFLECT(Joystick, ScreenControl) {
  type.Field("horizontalAxisName", &Joystick::horizontalAxisName)
      .Field("verticalAxisName", &Joystick::verticalAxisName)
      .Field("axesToUse", &Joystick::axesToUse)
      .Field("movementRange", &Joystick::movementRange)
      .Field("deadZone", &Joystick::deadZone)
      .Field("upKey", &Joystick::upKey)
      .Field("leftKey", &Joystick::leftKey)
      .Field("downKey", &Joystick::downKey)
      .Field("rightKey", &Joystick::rightKey)
      .Field("gamepadBinding", &Joystick::gamepadBinding);
}

namespace {

// Zero inside the dead zone, then rescaled along the same direction to reach 1 at the rim.
Vector2 ApplyRadialDeadZone(Vector2 v, float deadZone) {
  float magnitude = v.magnitude();
  // The dead zone is at least 0 after Configure, so a magnitude of 0 returns here and the division
  // by it below is never reached.
  if (magnitude <= deadZone) return Vector2::zero();
  // With a dead zone of 0.1, a magnitude of 0.55 gives (0.55 - 0.1) / 0.9 = 0.5. Subtracting first
  // makes the value grow from 0 at the edge instead of jumping to 0.1. The divisor stays positive
  // because Configure caps the dead zone at 0.95.
  float scaled = Mathf::Min(1.0f, (magnitude - deadZone) / (1.0f - deadZone));
  return v * (scaled / magnitude);
}

}  // namespace

void Joystick::Configure() {
  movementRange = Mathf::Max(movementRange, 1.0f);
  deadZone = Mathf::Clamp(deadZone, 0.0f, 0.95f);
  // Configure runs at each enabling, so the earlier bindings have to go or they would be added a
  // second time.
  bindings_.Clear();
  bindings_.AddKeys(leftKey, rightKey, downKey, upKey);
  bindings_.AddStick(gamepadBinding, 0.19f);
  if (usesHorizontal()) {
    horizontalName_.Set(VirtualName::Kind::Axis, horizontalAxisName);
  } else {
    // An axis the option leaves out gives up its registration, which matters when the option
    // changed while the control was off.
    horizontalName_.Clear();
  }
  if (usesVertical()) {
    verticalName_.Set(VirtualName::Kind::Axis, verticalAxisName);
  } else {
    verticalName_.Clear();
  }
}

void Joystick::PressStarted(const ui::PointerEventData& e) { MoveKnob(e.position); }
void Joystick::PressMoved(const ui::PointerEventData& e) { MoveKnob(e.position); }

void Joystick::PressEnded(const ui::PointerEventData&) {
  handleOffset_ = Vector2::zero();
  Write(Vector2::zero());
}

void Joystick::MoveKnob(Vector2 pointer) {
  // With a range of 100, a finger 250 pixels to the right leaves the knob at 100 and the value at
  // 1.
  handleOffset_ = Vector2::ClampMagnitude(pointer - screenRect().center(), movementRange);
  Write(ApplyRadialDeadZone(handleOffset_ / movementRange, deadZone));
}

void Joystick::PollBindings() {
  if (isPressed()) return;  // the finger wins
  Vector2 v = bindings_.Update(Time::unscaledDeltaTime());
  v = {Mathf::Clamp(v.x, -1.0f, 1.0f), Mathf::Clamp(v.y, -1.0f, 1.0f)};
  // Writing only while something pushes (and once more at rest) leaves the axis to other
  // controls of the same name the rest of the time.
  if (v != Vector2::zero() || value_ != Vector2::zero()) {
    // The knob stays in a circle although the value is limited per component: (1, 1) is written as
    // it is, but draws at about (71, 71) for a range of 100.
    handleOffset_ = Vector2::ClampMagnitude(v, 1.0f) * movementRange;
    Write(v);
  }
}

void Joystick::ReleaseAll() {
  handleOffset_ = Vector2::zero();
  // Poll gets here every frame while the control is blocked. Writing zero each time would override
  // other controls that share the axis name.
  if (value_ != Vector2::zero()) Write(Vector2::zero());
}

void Joystick::Write(Vector2 v) {
  value_ = v;
  if (usesHorizontal()) VirtualInput::SetAxis(horizontalAxisName, v.x);
  if (usesVertical()) VirtualInput::SetAxis(verticalAxisName, v.y);
}

}  // namespace gc
