// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterAnimationTypes(); }

}  // namespace gc::test
