#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "kits/driving/VehicleController.h"

namespace gc {

class WheelCollider;

enum class DriveType { FrontWheels, RearWheels, AllWheels };

// A four-wheeled car on wheel colliders: front wheels steer, the driven wheels share the
// drivetrain's torque, the foot brake works on all four and the hand brake on the rear pair.
// The wheels are `wheels` or, when that is empty, every wheel collider below the car; those
// ahead of the car's middle are the front ones. Each wheel object's first child, if any, is
// its visible wheel, placed on the collider every frame.
class CarController : public VehicleController {
 public:
  std::vector<Ref<WheelCollider>> wheels;
  DriveType driveType = DriveType::RearWheels;

  int wheelCount() const { return int(wheels_.size()); }

  void Awake() override;

 protected:
  void ApplyWheels(float driveTorque, float brake, bool handBrake, float steerAngle, float engineDrag) override;
  float DrivenWheelRpm() const override;
  void PoseWheels() override;

 private:
  struct Wheel {
    Ref<WheelCollider> collider;
    bool front = false;
  };
  bool Driven(const Wheel& w) const;
  std::vector<Wheel> wheels_;
};

}  // namespace gc
