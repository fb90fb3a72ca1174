#include "kits/driving/Drivetrain.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace gc {
namespace {

constexpr float kLaunchFraction = 0.6f;    // of the peak rpm, held by the clutch at full throttle
constexpr float kSportMargin = 250.0f;     // below the red line, where sport shifting changes up
constexpr float kIdleTorqueShare = 0.55f;  // of the peak torque, at idle
constexpr float kRedlineTorqueShare = 0.75f;
constexpr float kIdleBrakingShare = 1.0f / 3.0f;  // of the engine braking, left at idle

}  // namespace

float Drivetrain::TorqueAt(float rpm) const {
  const EngineSettings& e = *settings_;
  if (rpm >= e.redlineRpm) return 0.0f;
  float share;
  if (rpm <= e.peakRpm) {
    float below = Mathf::Clamp01((e.peakRpm - rpm) / (e.peakRpm - e.idleRpm));
    share = kIdleTorqueShare + (1.0f - kIdleTorqueShare) * (1.0f - below * below);
  } else {
    float above = (rpm - e.peakRpm) / (e.redlineRpm - e.peakRpm);
    share = 1.0f - (1.0f - kRedlineTorqueShare) * above * above;
  }
  return e.maxTorque * share;
}

float Drivetrain::EngineBrakingAt(float rpm) const {
  const EngineSettings& e = *settings_;
  float revs = Mathf::Clamp01((rpm - e.idleRpm) / (e.redlineRpm - e.idleRpm));
  return e.engineBraking * e.maxTorque * (kIdleBrakingShare + (1.0f - kIdleBrakingShare) * revs);
}

float Drivetrain::Ratio() const {
  if (gear_ < 0) return settings_->reverseRatio * settings_->finalDrive;
  int index = std::clamp(gear_, 1, gearCount()) - 1;
  return settings_->gearRatios[size_t(index)] * settings_->finalDrive;
}

void Drivetrain::ChooseGear(bool sport) {
  if (gear_ < 1 || shifting()) return;
  const EngineSettings& e = *settings_;
  float up = sport ? e.redlineRpm - kSportMargin : e.upshiftRpm;
  if (rpm_ > up && gear_ < gearCount()) {
    ++gear_;
    shiftTimer_ = e.shiftTime;
    return;
  }
  if (gear_ > 1 && rpm_ < e.downshiftRpm) {
    // Change down only when the lower gear would not at once want to change up again.
    float lower = rpm_ * e.gearRatios[size_t(gear_ - 2)] / e.gearRatios[size_t(gear_ - 1)];
    if (lower < up) {
      --gear_;
      shiftTimer_ = e.shiftTime * 0.5f;
    }
  }
}

float Drivetrain::Step(float wheelRpm, float throttle, bool reverse, bool sport, float dt) {
  const EngineSettings& e = *settings_;
  if (reverse)
    gear_ = -1;
  else if (gear_ < 1)
    gear_ = 1;
  gear_ = std::min(gear_, gearCount());
  throttle = Mathf::Clamp01(throttle);

  float fromWheels = std::fabs(wheelRpm) * Ratio();
  float launch = e.idleRpm + (e.peakRpm * kLaunchFraction - e.idleRpm) * throttle;
  rpm_ = std::max({fromWheels, e.idleRpm, launch});
  ChooseGear(sport);
  fromWheels = std::fabs(wheelRpm) * Ratio();
  rpm_ = std::max({fromWheels, e.idleRpm, launch});

  float engineTorque;
  if (shifting())
    engineTorque = 0.0f;
  else if (throttle > 0.0f)
    engineTorque = TorqueAt(rpm_) * throttle;
  else
    engineTorque = -EngineBrakingAt(rpm_);
  shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);

  float wheelTorque = engineTorque * Ratio() * e.efficiency;
  if (throttle <= 0.0f) {
    // Engine braking acts against the way the wheels roll.
    return wheelRpm >= 0.0f ? wheelTorque : -wheelTorque;
  }
  return gear_ < 0 ? -wheelTorque : wheelTorque;
}

void Drivetrain::Reset() {
  gear_ = 1;
  rpm_ = settings_->idleRpm;
  shiftTimer_ = 0.0f;
}

}  // namespace gc
