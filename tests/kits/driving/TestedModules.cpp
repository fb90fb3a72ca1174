// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "kits/driving/DrivingRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterDrivingTypes(); }

}  // namespace gc::test
