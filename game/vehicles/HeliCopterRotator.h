#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// Spins the moving parts of a model every frame: the rotors (5 turns a second), a wheel (3) or
// a gun mount (0.2). The helicopter's is switched on while the hero flies it.
class HeliCopterRotator : public Script {
 public:
  Ref<GameObject> FrontRotator;
  Ref<GameObject> BackRotator;
  Ref<GameObject> windMillRotater;
  Ref<GameObject> gunRotate;
  Ref<GameObject> Wheel;
  bool isWheel = false;
  bool isGun = false;
  bool isFanRotater = false;

  void Update() override;
};

}  // namespace gc
