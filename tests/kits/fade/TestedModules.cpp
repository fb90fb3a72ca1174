// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "kits/fade/FadeRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterFadeTypes(); }

}  // namespace gc::test
