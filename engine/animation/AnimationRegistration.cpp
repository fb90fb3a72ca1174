// Animation: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/animation/AnimationRegistration.h"

#include "engine/core/CoreRegistration.h"
#include "engine/core/Reflection.h"

namespace gc {

void RegisterAnimationTypes() {
  RegisterCoreTypes();
  GC_REGISTER(Animation);
  GC_REGISTER(Animator);
  RegisterAnimationAssetKinds();
}

}  // namespace gc
