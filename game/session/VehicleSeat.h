#pragma once

namespace gc {

// A vehicle the hero boards through the mission controller (the helicopter, the tank): the
// controller switches its rigid body, camera and panels and leaves the vehicle's own parts to it.
class VehicleSeat {
 public:
  virtual ~VehicleSeat() = default;
  // Its controls, engine sound and moving parts on (the hero aboard) or off.
  virtual void SetBoarded(bool boarded) = 0;
};

}  // namespace gc
