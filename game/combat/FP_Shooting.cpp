/*
 * Throws cartridges at a limited rate while the button is held. Update starts Launch when
 * beingHandled is clear, and Launch keeps it set until its wait is over.
 */
#include "game/combat/FP_Shooting.h"

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"

namespace gc {

GC_REFLECT(FP_Shooting, Script) {
  type.Field("ShootingSlowness", &FP_Shooting::ShootingSlowness)
      .Field("SpawnPositionCar", &FP_Shooting::SpawnPositionCar)
      .Field("Cardridge", &FP_Shooting::Cardridge)
      .Field("carimpulse", &FP_Shooting::carimpulse)
      .Field("beingHandled", &FP_Shooting::beingHandled);
}

void FP_Shooting::Update() {
  if (Input::GetMouseButton(0) && !beingHandled) StartCoroutine(Launch());
}

Routine FP_Shooting::Launch() {
  // Set before the wait, so frames during the pause start no second launch; at 0.5 s that allows
  // at most two a second.
  beingHandled = true;
  Transform* spawn = SpawnPositionCar->transform();
  Instantiate(Cardridge.get(), spawn->position() + spawn->right(), spawn->rotation());
  co_await WaitForSeconds{ShootingSlowness};
  beingHandled = false;
}

}  // namespace gc
