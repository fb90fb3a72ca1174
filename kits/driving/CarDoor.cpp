/*
 * Links a door object to its vehicle and turns a local offset into the world point where the
 * driver steps out.
 */
#include "kits/driving/CarDoor.h"

#include "kits/driving/VehicleController.h"

namespace gc {

GC_REFLECT(CarDoor, Script) { type.Field("vehicle", &CarDoor::vehicle).Field("exitOffset", &CarDoor::exitOffset); }

void CarDoor::Awake() {
  if (!vehicle) vehicle = GetComponentInParent<VehicleController>();
}

VehicleController* CarDoor::Vehicle() const {
  // With no stored reference, the parents are searched again on each call, so this also works
  // before Awake has run.
  if (vehicle) return vehicle.get();
  return GetComponentInParent<VehicleController>();
}

Vector3 CarDoor::ExitPosition() const { return transform()->TransformPoint(exitOffset); }

}  // namespace gc
