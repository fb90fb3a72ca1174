// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"

namespace gc::test {

void RegisterTestedModules() {
  RegisterNavigationTypes();
  RegisterPhysicsTypes();
}

}  // namespace gc::test
