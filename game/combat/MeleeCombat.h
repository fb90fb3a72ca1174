#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Script.h"

namespace gc {

// The hero's fist or foot: a trigger that is switched on for the blow. A robot's body (tagged
// "Flesh") or a civilian it touches takes the blow's damage, with a thud. Detection spheres and
// other triggers it brushes count for nothing.
class MeleeCombat : public Script {
 public:
  float meleeAttackDamageAmt = 0.0f;
  ClipPtr kickHit_SFX;

  void OnTriggerEnter(Collider* other) override;

 private:
  void PlayHitSound();
};

}  // namespace gc
