// The game's scenes name components of every module: these tests register them all, through
// the game's own list, as the game does at start.
#include "app/GameModules.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

void RegisterTestedModules() { app::RegisterGameModules(); }

}  // namespace gc::test
