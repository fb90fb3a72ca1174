/*
 * Launches the bullet with a single impulse and sets its time of removal, then hands each solid
 * collider it enters to the shared damage rules.
 */
#include "game/combat/BulletScript.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamageTable.h"
#include "game/combat/ShotRay.h"

namespace gc {

GC_REFLECT(BulletScript, Script) {
  type.Field("Speed", &BulletScript::Speed)
      .Field("lifeCycle", &BulletScript::lifeCycle)
      .Field("impactEffect", &BulletScript::impactEffect)
      .Field("shooter", &BulletScript::shooter);
}

void BulletScript::Start() {
  Object::Destroy(gameObject(), lifeCycle);
  if (auto* body = GetComponent<Rigidbody>()) body->AddForce(transform()->forward() * Speed, ForceMode::Impulse);
}

void BulletScript::OnTriggerEnter(Collider* other) {
  // Without a shooter IsPartOf is false, so then no object is exempt.
  if (other->isTrigger() || IsPartOf(other->gameObject(), shooter.get())) return;
  // The gun damage is 0 because the vehicle-bullet rule uses fixed amounts and ignores it.
  ApplyShot(ShotKind::VehicleBullet, other->gameObject(), 0.0f);
}

}  // namespace gc
