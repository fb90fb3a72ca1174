// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "game/vehicles/VehicleRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterVehicleTypes(); }

}  // namespace gc::test
