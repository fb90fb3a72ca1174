// Scenario: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/scenario/ScenarioRegistration.h"

#include "engine/core/CoreRegistration.h"

namespace gc {

void RegisterScenarioTypes() {
  RegisterCoreTypes();
  RegisterBuiltinScenarioSteps();
}

}  // namespace gc
