// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/session/SessionRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterSessionTypes(); }

}  // namespace gc::test
