// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/player/PlayerRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterPlayerTypes(); }

}  // namespace gc::test
