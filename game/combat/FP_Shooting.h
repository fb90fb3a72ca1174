#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"

namespace gc {

// The desktop cartridge launcher: while the left mouse button is held it throws a cartridge from
// beside its spawn point every `ShootingSlowness` seconds.
class FP_Shooting : public Script {
 public:
  float ShootingSlowness = 0.5f;  // seconds
  Ref<GameObject> SpawnPositionCar;
  Ref<GameObject> Cardridge;
  float carimpulse = 20.0f;
  bool beingHandled = false;

  void Update() override;

 private:
  Routine Launch();
};

}  // namespace gc
