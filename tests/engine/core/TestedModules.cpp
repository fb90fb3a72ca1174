// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/core/CoreRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterCoreTypes(); }

}  // namespace gc::test
