// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/frontend/FrontendRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterFrontendTypes(); }

}  // namespace gc::test
