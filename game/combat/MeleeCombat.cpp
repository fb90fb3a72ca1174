/*
 * Turns a trigger contact into a melee hit, choosing the receiver by tag or layer and leaving the
 * damage to Hurt.
 */
#include "game/combat/MeleeCombat.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/session/GameLayers.h"
#include "game/combat/DamageTable.h"

namespace gc {

GC_REFLECT(MeleeCombat, Script) {
  type.Field("meleeAttackDamageAmt", &MeleeCombat::meleeAttackDamageAmt)
      .Field("kickHit_SFX", &MeleeCombat::kickHit_SFX);
}

void MeleeCombat::OnTriggerEnter(Collider* other) {
  if (other->isTrigger()) return;
  GameObject* target = other->gameObject();
  // The tag is tested first, so a flesh-tagged object on the civilian layer counts as a robot. The
  // sound follows the match, not Hurt's result, and plays even if no damage was dealt.
  if (target->CompareTag(kFleshTag)) {
    Hurt(Receiver::Robot, target, meleeAttackDamageAmt);
    PlayHitSound();
  } else if (target->layer() == GameLayer::kCivilian) {
    Hurt(Receiver::Civilian, target, meleeAttackDamageAmt);
    PlayHitSound();
  }
}

// The fist has no voice of its own: the hero's is used.
void MeleeCombat::PlayHitSound() {
  if (!kickHit_SFX) return;
  if (auto* source = gameObject()->GetComponentInParent<AudioSource>()) source->PlayOneShot(kickHit_SFX);
}

}  // namespace gc
