#pragma once

namespace gc {

// Frame and physics time of the running world. Inside FixedUpdate and physics callbacks,
// deltaTime reads the fixed step and time the fixed time, as mainstream engines do.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static int frameCount();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static bool inFixedTimeStep();
  // Time as double, for schedulers that must not lose precision in long runs.
  static double timeAsDouble();
  static double fixedTimeAsDouble();
  static double unscaledTimeAsDouble();
};

}  // namespace gc
