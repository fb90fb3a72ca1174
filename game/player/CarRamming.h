#pragma once
#include "engine/core/Script.h"

namespace gc {

// Rides beside the zone detector on a car the hero has driven: running into a runner or a
// ground robot fast enough hurts it, by the car's speed in km/h.
class CarRamming : public Script {
 public:
  static constexpr float kRunnerSpeed = 25.0f;     // km/h: above it a runner is hurt, 2 per km/h
  static constexpr float kCarRobotSpeed = 50.0f;   // km/h: above it a car deals a robot 50
  static constexpr float kBikeRobotSpeed = 30.0f;  // km/h: above it a bike deals a robot 40

  // What ramming the object on `layer` at `speed` deals (0: nothing).
  static float Damage(int layer, bool bike, float speed);

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace gc
