/*
 * Samples named buttons and one axis in Update and keeps the results for the kit to read through
 * the DrivingInputSource getters. Pedals, steering, hand brake and shift are levels, overwritten
 * on each Update, while the wish to drive and the jump are latched from presses and outlast the
 * frame they came in.
 */
#include "kits/driving/DrivingControls.h"

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "kits/driving/VehicleCamera.h"

namespace gc {
namespace {

// Asking HasButton first makes a name the input setup lacks count as not held, without querying
// its state.
bool Held(const std::string& name) { return Input::HasButton(name) && Input::GetButton(name); }
bool Pressed(const std::string& name) { return Input::HasButton(name) && Input::GetButtonDown(name); }

}  // namespace

template <>
struct EnumNames<DrivingControlMode> {
  static const std::vector<std::pair<std::string, DrivingControlMode>>& Get() {
    static const std::vector<std::pair<std::string, DrivingControlMode>> names = {
        {"simple", DrivingControlMode::simple}, {"touch", DrivingControlMode::touch}};
    return names;
  }
};

GC_REFLECT(DrivingControls, Script) {
  type.Field("controlMode", &DrivingControls::controlMode)
      .Field("accelerateButton", &DrivingControls::accelerateButton)
      .Field("reverseButton", &DrivingControls::reverseButton)
      .Field("steerAxis", &DrivingControls::steerAxis)
      .Field("handBrakeButton", &DrivingControls::handBrakeButton)
      .Field("shiftButton", &DrivingControls::shiftButton)
      .Field("getInButton", &DrivingControls::getInButton)
      .Field("getOutButton", &DrivingControls::getOutButton)
      .Field("jumpButton", &DrivingControls::jumpButton)
      .Field("cameraButton", &DrivingControls::cameraButton)
      .Field("getInVehicle", &DrivingControls::getInVehicle)
      .Field("getInVehicle1", &DrivingControls::getInVehicle1)
      .Field("vehicleCamera", &DrivingControls::vehicleCamera);
}

void DrivingControls::Update() {
  forward_ = Held(accelerateButton) ? 1.0f : 0.0f;
  // Reverse is 0 or -1, kept apart from forward_, so holding both pedals reports 1 and -1 rather
  // than a sum of 0.
  reverse_ = Held(reverseButton) ? -1.0f : 0.0f;
  steer_ = Input::HasAxis(steerAxis) ? Input::GetAxis(steerAxis) : 0.0f;
  handBrake_ = Held(handBrakeButton);
  shift_ = Held(shiftButton);
  if (Pressed(getInButton)) driving_ = true;
  // Tested after get-in, so getting out wins when both are pressed in one frame.
  if (Pressed(getOutButton)) driving_ = false;
  // Stays true until ClearJumpRequest, so a reader that runs less often than Update still sees the
  // press.
  if (Pressed(jumpButton)) jump_ = true;
  if (Pressed(cameraButton) && vehicleCamera) vehicleCamera->NextView();
}

void DrivingControls::SetGetInIndicators(bool shown) {
  if (getInVehicle) getInVehicle->SetActive(shown);
  if (getInVehicle1) getInVehicle1->SetActive(shown);
}

}  // namespace gc
