/*
 * Reads key pairs and pad sticks as one two-axis value. Each binding adds an input to the x list,
 * the y list or both, and Update advances the two lists separately, so x may come from a key while
 * y comes from a stick.
 */
#include "kits/touchinput/BindingAxes.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace gc {

namespace {

float Furthest(std::vector<AxisInput>& inputs, const InputDevices& devices, float deltaTime) {
  float best = 0.0f;
  for (AxisInput& input : inputs) {
    // Each input is advanced even when another wins, or its easing would stall.
    input.Update(devices, deltaTime);
    // Compares size but keeps the sign: 0.5 against -0.8 gives -0.8. On a tie the input added
    // first stays.
    if (Mathf::Abs(input.value()) > Mathf::Abs(best)) best = input.value();
  }
  return best;
}

}  // namespace

void BindingAxes::AddKeys(KeyCode left, KeyCode right, KeyCode down, KeyCode up) {
  // One key is enough to make an axis; a pair with neither key adds nothing.
  if (left != KeyCode::None || right != KeyCode::None) x_.push_back(AxisInput::Keys(left, right));
  if (down != KeyCode::None || up != KeyCode::None) y_.push_back(AxisInput::Keys(down, up));
}

void BindingAxes::AddStick(StickBinding stick, float deadZone) {
  switch (stick) {
    case StickBinding::None: break;
    case StickBinding::LeftStick:
      x_.push_back(AxisInput::Stick(GamepadAxis::LeftX, deadZone));
      y_.push_back(AxisInput::Stick(GamepadAxis::LeftY, deadZone));
      break;
    case StickBinding::RightStick:
      x_.push_back(AxisInput::Stick(GamepadAxis::RightX, deadZone));
      y_.push_back(AxisInput::Stick(GamepadAxis::RightY, deadZone));
      break;
    case StickBinding::DPad:
      x_.push_back(AxisInput::Keys(KeyCode::GamepadDPadLeft, KeyCode::GamepadDPadRight).Unsmoothed());
      y_.push_back(AxisInput::Keys(KeyCode::GamepadDPadDown, KeyCode::GamepadDPadUp).Unsmoothed());
      break;
  }
}

void BindingAxes::Clear() {
  x_.clear();
  y_.clear();
}

Vector2 BindingAxes::Update(float deltaTime) {
  const InputDevices& devices = Input::system().devices();
  return {Furthest(x_, devices, deltaTime), Furthest(y_, devices, deltaTime)};
}

}  // namespace gc
