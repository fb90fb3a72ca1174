#pragma once
#include <vector>

#include "engine/core/Reflection.h"

namespace gc {

// An engine and its gearbox as a designer tunes them. Torque is the engine's at full throttle
// at its peak; the curve rises from idle to the peak and falls to the red line, where the
// limiter cuts in.
struct EngineSettings {
  float maxTorque = 300.0f;  // N·m
  float idleRpm = 900.0f;
  float peakRpm = 4200.0f;
  float redlineRpm = 6500.0f;
  std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};
  float reverseRatio = 3.2f;
  float finalDrive = 3.6f;
  float efficiency = 0.85f;    // of the engine's torque that reaches the wheels
  float upshiftRpm = 5200.0f;  // the automatic box's change-up point outside sport shifting
  float downshiftRpm = 2200.0f;
  float shiftTime = 0.2f;  // seconds without drive while a gear changes
  // Of the peak torque, held against the wheels with the throttle shut at the red line; at
  // idle a third of it (the engine's friction, which the pumping adds to as it revs up).
  float engineBraking = 0.25f;
};

// Scenes write it as an object of those keys ("engine": {"maxTorque": 320, ...}); a key that
// is not one of them, or a value out of range, is refused with its name.
template <>
struct ValueTraits<EngineSettings> {
  static const char* Name() { return "engine settings"; }
  static void Read(const Json& j, EngineSettings& v, LoadContext& ctx);
  static Json Write(const EngineSettings& v);
  static void Copy(EngineSettings& d, const EngineSettings& s, const CloneMap&) { d = s; }
};

}  // namespace gc
