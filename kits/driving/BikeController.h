#pragma once
#include "engine/core/Ref.h"
#include "kits/driving/VehicleController.h"

namespace gc {

class WheelCollider;

// A motorbike on two wheel colliders: the front wheel steers, the rear one drives, the foot
// brake works on both and the hand brake on the rear. The body keeps itself upright; the rider
// and fairing (`leanModel`) lean into the turns. The wheels are found below the bike when not
// set: the one ahead of the middle is the front.
class BikeController : public VehicleController {
 public:
  Ref<WheelCollider> frontWheel;
  Ref<WheelCollider> rearWheel;
  Ref<Transform> leanModel;
  float maxLean = 28.0f;          // degrees at full steering once moving
  float fullLeanSpeed = 30.0f;    // km/h from which the lean is full
  float uprightStrength = 60.0f;  // 1/s², how hard the body rights itself
  float uprightDamping = 12.0f;   // 1/s
  // Two tyres give a bike little bite, so the rider's steering is helped: the body turns at
  // the rate its steering asks for (no faster than `maxLateralAccel` allows) and side slip
  // dies away.
  float yawResponse = 8.0f;      // 1/s
  float maxLateralAccel = 8.0f;  // m/s²
  float sideGrip = 4.0f;         // 1/s

  float leanAngle() const { return lean_; }

  BikeController();
  void Awake() override;

 protected:
  void ApplyWheels(float driveTorque, float brake, bool handBrake, float steerAngle, float engineDrag) override;
  float DrivenWheelRpm() const override;
  void PoseWheels() override;
  void Stabilise(float dt) override;

 private:
  void HelpSteering();
  float lean_ = 0.0f;
};

}  // namespace gc
