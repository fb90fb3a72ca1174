// Input: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/input/InputRegistration.h"

#include "engine/scenario/ScenarioRegistration.h"

namespace gc {

void RegisterInputTypes() {
  RegisterScenarioTypes();
  RegisterInputScenarioSteps();
}

}  // namespace gc
