/*
 * Turns engine callbacks on one object into calls of bindings set up as data. Each callback hands
 * its own list to Fire, which invokes it with a label made of the object's path and the event. The
 * two trigger callbacks first pass a shared filter on tag and object. The delayed list runs
 * through a named Invoke that enabling starts and disabling cancels.
 */
#include "engine/physics/SceneEventRelay.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gc {

GC_REFLECT(SceneEventRelay, Script) {
  type.Field("triggerTag", &SceneEventRelay::triggerTag)
      .Field("triggerObject", &SceneEventRelay::triggerObject)
      .Field("once", &SceneEventRelay::once)
      .Field("delay", &SceneEventRelay::delay)
      .Field("onTriggerEnter", &SceneEventRelay::onTriggerEnter)
      .Field("onTriggerExit", &SceneEventRelay::onTriggerExit)
      .Field("onEnable", &SceneEventRelay::onEnable)
      .Field("onDisable", &SceneEventRelay::onDisable)
      .Field("onDestroy", &SceneEventRelay::onDestroy)
      .Field("afterDelay", &SceneEventRelay::afterDelay)
      .Method("FireDelayed", &SceneEventRelay::FireDelayed);
}

void SceneEventRelay::Fire(const BindingList& list, const char* what) const {
  list.Invoke(gameObject()->path() + " (" + what + ")");
}

void SceneEventRelay::OnEnable() {
  Fire(onEnable, "enabled");
  if (!afterDelay.bindings.empty()) Invoke("FireDelayed", delay);
}

void SceneEventRelay::OnDisable() {
  // A disable within the delay drops the pending call; the next enable starts the full delay
  // again.
  CancelInvoke("FireDelayed");
  Fire(onDisable, "disabled");
}

void SceneEventRelay::OnDestroy() { Fire(onDestroy, "destroyed"); }

void SceneEventRelay::FireDelayed() { Fire(afterDelay, "after delay"); }

bool SceneEventRelay::Accepts(Collider* other) const {
  // The entering thing is the body's object when the collider belongs to one.
  GameObject* body = other->attachedRigidbody() ? other->attachedRigidbody()->gameObject() : other->gameObject();
  // The tag may sit on the body's object or on the collider, so a tagged collider on an untagged
  // body passes.
  if (!triggerTag.empty() && !body->CompareTag(triggerTag) && !other->CompareTag(triggerTag)) return false;
  if (triggerObject.isDangling()) return false;  // the one object it waited for is gone
  if (triggerObject && triggerObject.get() != body && triggerObject.get() != other->gameObject()) return false;
  return true;
}

void SceneEventRelay::OnTriggerEnter(Collider* other) {
  if (!isActiveAndEnabled() || (once && fired_) || !Accepts(other)) return;
  // Set before the bindings run, so one that leads back here finds a once relay already spent.
  // Enabling again does not reset it.
  fired_ = true;
  Fire(onTriggerEnter, "trigger entered");
}

void SceneEventRelay::OnTriggerExit(Collider* other) {
  if (!isActiveAndEnabled() || !Accepts(other)) return;
  Fire(onTriggerExit, "trigger left");
}

}  // namespace gc
