// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/audio/AudioRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterAudioTypes(); }

}  // namespace gc::test
