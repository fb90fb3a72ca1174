/*
 * Swaps the hero's and the car's panels on the driver's enter and exit events, and writes the
 * vehicle's speed and gear to the two texts. The events and Update share vehicle_: entering sets
 * it, leaving clears it, and Update returns early while it is null.
 */
#include "kits/driving/GameInterface.h"

#include <cmath>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "kits/driving/VehicleController.h"

namespace gc {
namespace {
void SetActive(const Ref<GameObject>& panel, bool active) {
  if (GameObject* p = panel.get()) p->SetActive(active);
}
}  // namespace

GC_REFLECT(GameInterface, Script) {
  type.Field("playerControl", &GameInterface::playerControl)
      .Field("heliControl", &GameInterface::heliControl)
      .Field("tankControl", &GameInterface::tankControl)
      .Field("carControl", &GameInterface::carControl)
      .Field("speedText", &GameInterface::speedText)
      .Field("gearText", &GameInterface::gearText);
}

void GameInterface::Start() {
  // If a vehicle was entered before Start ran, its panel is already in use and must stay open.
  if (!vehicle_) SetActive(carControl, false);
}

void GameInterface::OnVehicleEntered(Driver&, VehicleController& vehicle) {
  if (!isActiveAndEnabled()) return;
  vehicle_ = &vehicle;
  SetActive(playerControl, false);
  SetActive(carControl, true);
}

void GameInterface::OnVehicleExited(Driver&, VehicleController&) {
  if (!isActiveAndEnabled()) return;
  vehicle_ = nullptr;
  SetActive(carControl, false);
  SetActive(playerControl, true);
}

void GameInterface::Update() {
  VehicleController* v = vehicle_.get();
  if (!v) return;
  int speed = int(std::lround(v->speed));
  // Sets the text only when the rounded speed changes. shownSpeed_ starts at -1, so a standing
  // car's 0 still gets written the first time.
  if (speedText && speed != shownSpeed_) {
    speedText->SetText(std::to_string(speed) + " km/h");
    shownSpeed_ = speed;
  }
  if (gearText && v->currentGear != shownGear_) {
    gearText->SetText(v->currentGear < 0 ? "R" : std::to_string(v->currentGear));
    shownGear_ = v->currentGear;
  }
}

}  // namespace gc
