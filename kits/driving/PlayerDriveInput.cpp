#include "kits/driving/PlayerDriveInput.h"

#include "engine/input/Input.h"

namespace gc {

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
    return r;
  }
  r.throttle = Input::GetAxis("Vertical");
  r.steer = Input::GetAxis("Horizontal");
  r.handBrake = Input::GetKey(KeyCode::Space);
  r.shift = Input::GetKey(KeyCode::LeftShift);
  return r;
}

bool PlayerDriveInput::ToggleKeyDown() { return Input::GetKeyDown(KeyCode::F); }

}  // namespace gc
