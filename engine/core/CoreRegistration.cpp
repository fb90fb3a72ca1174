// Core: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/core/CoreRegistration.h"

#include "engine/core/Reflection.h"

namespace gc {

void RegisterCoreTypes() {
  GC_REGISTER(Component);
  GC_REGISTER(Behaviour);
  GC_REGISTER(Script);
}

}  // namespace gc
