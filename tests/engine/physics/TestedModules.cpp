// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/physics/PhysicsRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterPhysicsTypes(); }

}  // namespace gc::test
