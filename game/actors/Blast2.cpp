#include "game/actors/Blast2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Instantiate.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(Blast2, Script) {
  type.Field("projectileLifeSpan", &Blast2::projectileLifeSpan)
      .Field("explosion", &Blast2::explosion)
      .Field("health", &Blast2::health);
}

void Blast2::Awake() { instance = this; }

void Blast2::GetDamage(float damageAmt, GameObject* hit) {
  if (wrecked_) return;
  health -= damageAmt;
  if (health > 0.0f) return;
  // A missile touching two of its colliders in one step must count one car, not two.
  wrecked_ = true;
  if (explosion) Instantiate(explosion.get(), transform()->position(), transform()->rotation());
  Object::Destroy(gameObject());
  if (hit && hit != gameObject()) Object::Destroy(hit);
  if (GameManager* game = GameManager::Instance()) game->DestoryPoliceCarCount();
}

}  // namespace gc
