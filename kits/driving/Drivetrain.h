#pragma once
#include "kits/driving/EngineSettings.h"

namespace gc {

// The engine and an automatic gearbox. Each step it takes how fast the driven wheels turn and
// what the driver asks, picks the gear, works out the engine speed (slipping the clutch below
// the launch speed) and gives the torque the wheels get.
class Drivetrain {
 public:
  // The settings stay the owner's: a designer's change counts from the next step.
  explicit Drivetrain(const EngineSettings& settings) : settings_(&settings) {}

  // -1 reverse, 1..n forward gears.
  int gear() const { return gear_; }
  float rpm() const { return rpm_; }
  bool shifting() const { return shiftTimer_ > 0.0f; }
  int gearCount() const { return int(settings_->gearRatios.size()); }
  const EngineSettings& settings() const { return *settings_; }

  // The engine's torque at full throttle at `rpm` (0 past the red line).
  float TorqueAt(float rpm) const;
  // The total torque at the driven wheels, N·m, negative when driving backwards. `wheelRpm`
  // is the driven wheels' mean speed (positive rolling forwards); `throttle` is 0..1;
  // `reverse` puts the box in reverse; `sport` holds each gear to the red line. With the
  // throttle shut it is the engine braking, against the way the wheels roll.
  float Step(float wheelRpm, float throttle, bool reverse, bool sport, float dt);
  // The engine's resisting torque with the throttle shut at `rpm`, N·m at the crank.
  float EngineBrakingAt(float rpm) const;
  void Reset();

 private:
  float Ratio() const;
  void ChooseGear(bool sport);

  const EngineSettings* settings_;
  int gear_ = 1;
  float rpm_ = 0.0f;
  float shiftTimer_ = 0.0f;
};

}  // namespace gc
