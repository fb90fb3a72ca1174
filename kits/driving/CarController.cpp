/*
 * Spreads the drivetrain's output over a car's wheel colliders. Awake builds wheels_, tagging each
 * wheel as front or rear once; torque, braking, steering, speed feedback and wheel posing all loop
 * over that list. Driven is evaluated on each call, so a change of driveType takes effect at the
 * next step, whereas a change to wheels needs Awake again.
 */
#include "kits/driving/CarController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/WheelCollider.h"
#include "kits/driving/WheelPose.h"

namespace gc {

template <>
struct EnumNames<DriveType> {
  static const std::vector<std::pair<std::string, DriveType>>& Get() {
    static const std::vector<std::pair<std::string, DriveType>> names = {{"FrontWheels", DriveType::FrontWheels},
                                                                         {"RearWheels", DriveType::RearWheels},
                                                                         {"AllWheels", DriveType::AllWheels}};
    return names;
  }
};

GC_REFLECT(CarController, VehicleController) {
  type.Field("wheels", &CarController::wheels).Field("driveType", &CarController::driveType);
}

void CarController::Awake() {
  VehicleController::Awake();
  std::vector<WheelCollider*> found;
  for (const auto& w : wheels)
    if (w) found.push_back(w.get());
  // The search runs only when no set entry is usable; a single valid entry in wheels turns it off.
  if (found.empty()) found = GetComponentsInChildren<WheelCollider>(true);
  wheels_.clear();
  for (WheelCollider* w : found) {
    bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0.0f;
    wheels_.push_back({w, front});
  }
}

bool CarController::Driven(const Wheel& w) const {
  switch (driveType) {
    case DriveType::FrontWheels: return w.front;
    case DriveType::RearWheels: return !w.front;
    case DriveType::AllWheels: return true;
  }
  // Reached only if driveType holds a value outside the enum, which then counts as all-wheel
  // drive.
  return true;
}

void CarController::ApplyWheels(float driveTorque, float brake, bool handBrake, float steerAngle, float engineDrag) {
  int driven = 0;
  for (const Wheel& w : wheels_) driven += Driven(w) ? 1 : 0;
  // The total is divided, not repeated: a torque of 300 gives 150 to each of two driven wheels or
  // 75 to each of four. The guard avoids dividing by zero when no wheel is driven.
  float share = driven > 0 ? driveTorque / float(driven) : 0.0f;
  float dragShare = driven > 0 ? engineDrag / float(driven) : 0.0f;
  for (const Wheel& w : wheels_) {
    WheelCollider* c = w.collider.get();
    if (!c) continue;
    c->SetMotorTorque(Driven(w) ? share : 0.0f);
    // The foot brake applies its full torque at each wheel, while engine drag is shared out among
    // the driven ones.
    float b = brake * brakeTorque + (handBrake && !w.front ? handBrakeTorque : 0.0f) + (Driven(w) ? dragShare : 0.0f);
    c->SetBrakeTorque(b);
    if (w.front) c->SetSteerAngle(steerAngle);
  }
}

float CarController::DrivenWheelRpm() const {
  float sum = 0.0f;
  int n = 0;
  for (const Wheel& w : wheels_)
    if (WheelCollider* c = w.collider.get(); c && Driven(w)) {
      sum += c->rpm();
      ++n;
    }
  // Averaging evens out the speed difference between inner and outer wheels in a turn; with no
  // driven collider the result is zero.
  return n > 0 ? sum / float(n) : 0.0f;
}

void CarController::PoseWheels() {
  for (const Wheel& w : wheels_)
    if (WheelCollider* c = w.collider.get()) PoseWheelModel(*c);
}

}  // namespace gc
