/*
 * Bridges the engine's internal lifecycle calls to the overridable script hooks, running each hook
 * through SafeCall so that an exception is logged and does not escape. Enabling and disabling also
 * enter and remove the script in the current world's update list. Routines and delayed calls are
 * forwarded to that world's scheduler with this script as their owner.
 */
#include "engine/core/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace gc {

void LogScriptException(const Component* component, const char* hookName, const char* what) {
  Debug::LogException(component->typeName() + "." + hookName + " on \"" + component->gameObject()->path() + "\"", what);
}

void Script::InternalAwake() {
  SafeCall("Awake", [this] { Awake(); });
}

void Script::InternalEnable() {
  World& world = World::current();
  world.RegisterUpdatable(this);
  // Asked for at each enable until Start has run, so a script disabled before its first Start gets
  // another chance.
  if (!started_) world.RequestStart(this);
  SafeCall("OnEnable", [this] { OnEnable(); });
}

void Script::InternalDisable() {
  // Leaves the update list before the hook runs, so an OnDisable that throws cannot leave the
  // script registered.
  World::current().UnregisterUpdatable(this);
  SafeCall("OnDisable", [this] { OnDisable(); });
}

void Script::InternalDestroy() {
  World& world = World::current();
  world.UnregisterUpdatable(this);
  world.routines().StopAllOf(this);
  world.routines().CancelInvoke(this, nullptr);
  // Routines and delayed calls are already gone when OnDestroy runs; a script that never woke gets
  // no OnDestroy.
  if (isAwake()) SafeCall("OnDestroy", [this] { OnDestroy(); });
}

Coroutine Script::StartCoroutine(Routine routine) {
  if (!gameObject()->activeInHierarchy() || isDestroyRequested()) {
    Debug::LogWarning("a routine of " + typeName() + " on \"" + gameObject()->path() +
                      "\" could not start because the object is inactive");
    return {};
  }
  return {World::current().routines().Start(this, std::move(routine))};
}

void Script::StopCoroutine(Coroutine coroutine) {
  if (coroutine) World::current().routines().Stop(coroutine.id);
}

void Script::StopAllCoroutines() { World::current().routines().StopAllOf(this); }

void Script::Invoke(const std::string& methodName, float delay) {
  // A negative period marks a call that fires once.
  World::current().routines().Invoke(this, methodName, delay, -1.0);
}

void Script::InvokeRepeating(const std::string& methodName, float firstDelay, float period) {
  World::current().routines().Invoke(this, methodName, firstDelay, period);
}

// A null name stands for every delayed call of this script.
void Script::CancelInvoke() { World::current().routines().CancelInvoke(this, nullptr); }
void Script::CancelInvoke(const std::string& methodName) {
  World::current().routines().CancelInvoke(this, &methodName);
}
bool Script::IsInvoking(const std::string& methodName) const {
  return World::current().routines().IsInvoking(this, &methodName);
}
bool Script::IsInvoking() const { return World::current().routines().IsInvoking(this, nullptr); }

}  // namespace gc
