// The modules these tests load, registered as the game registers them (TestWorld calls this).
// The tank's template fires the actors' missile.
#include "tests/support/TestWorld.h"

#include "game/actors/ActorRegistration.h"
#include "game/vehicles/VehicleRegistration.h"

namespace gc::test {

void RegisterTestedModules() {
  RegisterVehicleTypes();
  RegisterActorTypes();
}

}  // namespace gc::test
