#include "kits/driving/PlayerDriveInput.h"

#include <cmath>

#include "engine/input/Input.h"

namespace gc {
namespace {

constexpr float kTriggerDeadZone = 0.05f;
constexpr float kStickDeadZone = 0.19f;

// The pad drives in every mode: the right trigger is the gas, the left one the brake and
// reverse, the left stick steers. Each wins where it is pushed further than the other controls.
void AddGamepad(DriveRequest& r) {
  float gas = Input::GetGamepadAxis(GamepadAxis::RightTrigger);
  float brake = Input::GetGamepadAxis(GamepadAxis::LeftTrigger);
  float pedals = (gas > kTriggerDeadZone ? gas : 0.0f) - (brake > kTriggerDeadZone ? brake : 0.0f);
  if (std::abs(pedals) > std::abs(r.throttle)) r.throttle = pedals;
  float stick = Input::GetGamepadAxis(GamepadAxis::LeftX);
  if (std::abs(stick) > kStickDeadZone && std::abs(stick) > std::abs(r.steer)) r.steer = stick;
}

}  // namespace

DrivingControlMode PlayerDriveInput::mode() {
  DrivingInputSource* source = DrivingInputSource::current();
  return source ? source->drivingMode() : DrivingControlMode::simple;
}

DriveRequest PlayerDriveInput::Read() {
  DriveRequest r;
  DrivingInputSource* source = DrivingInputSource::current();
  if (source && source->drivingMode() == DrivingControlMode::touch) {
    float forward = source->forwardRequest();
    r.throttle = forward != 0.0f ? forward : source->reverseRequest();
    r.steer = source->steerRequest();
    r.handBrake = source->handBrakeRequest();
    r.shift = source->shiftRequest();
  } else {
    r.throttle = Input::GetAxis("Vertical");
    r.steer = Input::GetAxis("Horizontal");
    r.handBrake = Input::GetKey(KeyCode::Space);
    r.shift = Input::GetKey(KeyCode::LeftShift);
  }
  AddGamepad(r);
  return r;
}

bool PlayerDriveInput::ToggleKeyDown() { return Input::GetKeyDown(KeyCode::F); }

}  // namespace gc
