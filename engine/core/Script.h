#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace gc {

class Collider;
class Collision;

// The base of every game component. The engine calls these hooks in the mainstream order:
// Awake when the object first becomes active, OnEnable/OnDisable with activation and enabling,
// Start once before the first Update, Update/LateUpdate each frame, FixedUpdate each fixed step,
// OnDestroy when the object or component is destroyed (if it was ever awake).
class Script : public Behaviour {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnParticleCollision(GameObject* other) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  // Pointer dragged over this object's collider (a model turned by dragging in a menu).
  virtual void OnMouseDrag() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}

  // Runs the routine now up to its first wait, then from the scheduler. Routines stop when the
  // object is deactivated or destroyed; disabling this component alone does not stop them.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();

  // Delayed calls of this component's own reflected methods by name, in game time.
  void Invoke(const std::string& methodName, float delay);
  void InvokeRepeating(const std::string& methodName, float firstDelay, float period);
  void CancelInvoke();
  void CancelInvoke(const std::string& methodName);
  bool IsInvoking(const std::string& methodName) const;
  bool IsInvoking() const;

  // Calls a hook, catching and logging anything it throws as an exception of this component.
  template <class F>
  void SafeCall(const char* hookName, F&& hook) noexcept;

 protected:
  void InternalAwake() override;
  void InternalEnable() override;
  void InternalDisable() override;
  void InternalDestroy() override;

 private:
  friend class World;
  friend class RoutineScheduler;
  size_t updateSlot_ = SIZE_MAX;
  std::vector<RoutineId> routineIds_;
  std::vector<unsigned> invokeIds_;
  bool started_ = false;
  bool startPending_ = false;
};

void LogScriptException(const Component* component, const char* hookName, const char* what);

template <class F>
void Script::SafeCall(const char* hookName, F&& hook) noexcept {
  try {
    hook();
  } catch (const std::exception& e) {
    LogScriptException(this, hookName, e.what());
  } catch (...) {
    LogScriptException(this, hookName, "unknown exception");
  }
}

}  // namespace gc
