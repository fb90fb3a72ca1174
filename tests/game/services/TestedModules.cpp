// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/services/ServicesRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterServicesTypes(); }

}  // namespace gc::test
