// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/actors/ActorRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterActorTypes(); }

}  // namespace gc::test
