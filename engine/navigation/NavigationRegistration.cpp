// Navigation: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/navigation/NavigationRegistration.h"

#include "engine/core/CoreRegistration.h"
#include "engine/core/Reflection.h"

namespace gc {

void RegisterNavigationTypes() {
  RegisterCoreTypes();
  GC_REGISTER(NavMeshAgent);
}

}  // namespace gc
