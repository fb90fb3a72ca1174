#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/driving/DriverListener.h"

namespace gc {

namespace ui {
class Text;
}

// The control panels of the gameplay canvas: the hero's (`playerControl`), the helicopter's,
// the tank's and the car's. The game switches the first three; this switches between the
// hero's and the car's as the hero gets into a vehicle and out of it, and keeps the car
// panel's speed (km/h) and gear readouts up to date. While it is disabled it changes nothing.
class GameInterface : public Script, public DriverListener {
 public:
  Ref<GameObject> playerControl;
  Ref<GameObject> heliControl;
  Ref<GameObject> tankControl;
  Ref<GameObject> carControl;
  Ref<ui::Text> speedText;
  Ref<ui::Text> gearText;

  // The vehicle whose readouts show, while the hero drives one.
  VehicleController* shownVehicle() const { return vehicle_.get(); }

  void Start() override;
  void Update() override;
  void OnVehicleEntered(Driver& driver, VehicleController& vehicle) override;
  void OnVehicleExited(Driver& driver, VehicleController& vehicle) override;

 private:
  Ref<VehicleController> vehicle_;
  int shownSpeed_ = -1;
  int shownGear_ = -100;
};

}  // namespace gc
