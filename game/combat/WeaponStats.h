#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// What a weapon on the hero's hand fires like: its shot sound, the seconds between shots and
// between shot sounds, and for the bazooka the flash at its mouth. The store reads its price.
class WeaponStats : public Script {
 public:
  int weaponPrice = 0;
  ClipPtr bulletSFX;
  float fireRate = 0.2f;   // seconds
  float soundRate = 0.2f;  // seconds
  Ref<GameObject> bzookaFlesh;
};

}  // namespace gc
