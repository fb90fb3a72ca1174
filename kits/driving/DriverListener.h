#pragma once

namespace gc {

class Driver;
class VehicleController;

// A component told when the hero has got into a vehicle and when he has left it (the game
// hands its controlled object to the vehicle and back; the interface swaps its panels).
// Every such component on an active object hears it.
class DriverListener {
 public:
  virtual ~DriverListener() = default;
  virtual void OnVehicleEntered(Driver& driver, VehicleController& vehicle) {}
  virtual void OnVehicleExited(Driver& driver, VehicleController& vehicle) {}
};

}  // namespace gc
