// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/input/InputRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterInputTypes(); }

}  // namespace gc::test
