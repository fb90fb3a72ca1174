// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/combat/CombatRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterCombatTypes(); }

}  // namespace gc::test
