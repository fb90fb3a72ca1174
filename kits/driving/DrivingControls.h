#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/driving/DrivingInputSource.h"

namespace gc {

class VehicleCamera;

// The kit's own dispatcher for scenes that have no game in them (the sandbox): in touch mode
// it turns the on-screen controls' named buttons and axis into the driving requests — hold
// `accelerateButton` to drive, `reverseButton` to brake and back up, `steerAxis` to steer,
// `handBrakeButton`, `shiftButton`; press `getInButton` to get in, `getOutButton` to get out,
// `jumpButton` to jump, `cameraButton` for the next vehicle view. It shows `getInVehicle`
// and `getInVehicle1` while the hero stands at a door.
class DrivingControls : public Script, public DrivingInputSource {
 public:
  DrivingControlMode controlMode = DrivingControlMode::touch;
  std::string accelerateButton = "Accelerate";
  std::string reverseButton = "Reverse";
  std::string steerAxis = "Steer";
  std::string handBrakeButton = "HandBrake";
  std::string shiftButton = "Shift";
  std::string getInButton = "GetIn";
  std::string getOutButton = "GetOut";
  std::string jumpButton = "Jump";
  std::string cameraButton = "CameraView";
  Ref<GameObject> getInVehicle;
  Ref<GameObject> getInVehicle1;
  Ref<VehicleCamera> vehicleCamera;

  void Update() override;

  DrivingControlMode drivingMode() const override { return controlMode; }
  float forwardRequest() const override { return forward_; }
  float reverseRequest() const override { return reverse_; }
  float steerRequest() const override { return steer_; }
  bool handBrakeRequest() const override { return handBrake_; }
  bool shiftRequest() const override { return shift_; }
  bool drivingRequest() const override { return driving_; }
  bool jumpRequest() const override { return jump_; }
  void ClearJumpRequest() override { jump_ = false; }
  void SetGetInIndicators(bool shown) override;

 private:
  float forward_ = 0.0f, reverse_ = 0.0f, steer_ = 0.0f;
  bool handBrake_ = false, shift_ = false, driving_ = false, jump_ = false;
};

}  // namespace gc
