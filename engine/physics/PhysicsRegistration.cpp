// Physics: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/CoreRegistration.h"
#include "engine/core/Reflection.h"

namespace gc {

void RegisterPhysicsTypes() {
  RegisterCoreTypes();
  GC_REGISTER(BoxCollider);
  GC_REGISTER(CapsuleCollider);
  GC_REGISTER(Collider);
  GC_REGISTER(MeshCollider);
  GC_REGISTER(Rigidbody);
  GC_REGISTER(SceneEventRelay);
  GC_REGISTER(SphereCollider);
  GC_REGISTER(WheelCollider);
}

}  // namespace gc
