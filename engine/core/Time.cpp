/*
 * Reads and adjusts the clock of the current world, looked up afresh on each call. With no world
 * in existence any of these calls throws std::logic_error, from World::current(). Most values are
 * narrowed to float on return; the AsDouble variants skip that step.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace gc {
namespace {
Clock& C() { return World::current().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::deltaTime() { return static_cast<float>(C().inFixedStep ? C().fixedDeltaTime : C().deltaTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
double Time::fixedTimeAsDouble() { return C().fixedTime; }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  // 0.02 passes; 0, -1 and infinity keep the old step.
  if (!(seconds > 0.0001f) || !std::isfinite(seconds)) {
    Debug::LogError("fixed time step " + std::to_string(seconds) + " is not a positive number; kept " +
                    std::to_string(C().fixedDeltaTime));
    return;
  }
  C().fixedDeltaTime = seconds;
}
float Time::timeScale() { return static_cast<float>(C().timeScale); }
void Time::SetTimeScale(float scale) {
  // Zero is allowed, unlike for the fixed step; negatives, NaN and infinity leave the scale as it
  // was.
  if (!(scale >= 0.0f) || !std::isfinite(scale)) {
    Debug::LogError("time scale " + std::to_string(scale) + " is not a number of zero or more; ignored");
    return;
  }
  C().timeScale = scale;
}
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
int Time::frameCount() { return C().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(C().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
  // Zero, negatives and NaN fail this test and keep the old limit without a log entry.
  if (seconds > 0.0f) C().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace gc
