#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace gc {

class VehicleController;

// The driver's door of a vehicle: a trigger collider on this object marks where the hero can
// get in, and the point he steps out at. The vehicle is the nearest one above unless set.
class CarDoor : public Script {
 public:
  Ref<VehicleController> vehicle;
  // Where the driver stands after getting out, in this object's frame.
  Vector3 exitOffset{0.0f, 0.0f, 0.0f};

  VehicleController* Vehicle() const;
  Vector3 ExitPosition() const;

  void Awake() override;
};

}  // namespace gc
