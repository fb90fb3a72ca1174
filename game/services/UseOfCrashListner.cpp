/*
 * Lets the first starter survive and begin scene reporting, while a later duplicate destroys
 * itself before it can start anything.
 */
#include "game/services/UseOfCrashListner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/services/CrashListener.h"

namespace gc {

GC_REFLECT(UseOfCrashListner, Script) { type.Method("SetHandler", &UseOfCrashListner::SetHandler); }

void UseOfCrashListner::Awake() {
  if (instance && instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  instance = this;
  Object::DontDestroyOnLoad(gameObject());
  CrashListener::StartListening();
  // Four separate timers call the reflected method by name, so both strings must match.
  for (float seconds : {1.0f, 2.0f, 3.0f, 4.0f}) Invoke("SetHandler", seconds);
}

void UseOfCrashListner::SetHandler() { CrashListener::SetHandler(); }

}  // namespace gc
