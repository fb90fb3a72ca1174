#pragma once

namespace gc {

// The control dispatcher as the mission zones see it: a zone that ends a drive puts the hero
// out of the car. The player module's dispatcher implements it.
class VehicleExit {
 public:
  virtual ~VehicleExit() = default;
  virtual void GetOutVehicle() = 0;
};

}  // namespace gc
