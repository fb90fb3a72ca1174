// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/scenario/ScenarioRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterScenarioTypes(); }

}  // namespace gc::test
