// Vehicles: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "game/vehicles/VehicleRegistration.h"

#include "engine/core/Reflection.h"
#include "game/player/PlayerRegistration.h"

namespace gc {

void RegisterVehicleTypes() {
  RegisterPlayerTypes();
  GC_REGISTER(DetectTank);
  GC_REGISTER(Heli);
  GC_REGISTER(HeliController);
  GC_REGISTER(HeliCopterRotator);
  GC_REGISTER(HeliLand);
  GC_REGISTER(HeliPropeller);
  GC_REGISTER(HeliSounds);
  GC_REGISTER(ShakeObject);
  GC_REGISTER(TankController);
  GC_REGISTER(TankSound);
  GC_REGISTER(TouchRotateObject);
  GC_REGISTER(WaterMover);
}

}  // namespace gc
