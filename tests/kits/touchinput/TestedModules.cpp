// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "kits/touchinput/TouchInputRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterTouchInputTypes(); }

}  // namespace gc::test
