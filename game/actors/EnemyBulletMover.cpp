/*
 * Launches a bullet with one impulse and removes it at its first contact or when its lifetime runs
 * out, whichever comes first.
 */
#include "game/actors/EnemyBulletMover.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(EnemyBulletMover, Script) {
  type.Field("Lifetime", &EnemyBulletMover::Lifetime)
      .Field("Speed", &EnemyBulletMover::Speed)
      .Field("damage", &EnemyBulletMover::damage);
}

void EnemyBulletMover::Start() {
  Object::Destroy(gameObject(), static_cast<float>(Lifetime));
  // An impulse is divided by the mass: at Speed 80, a body of mass 2 gains 40 m/s.
  if (auto* body = GetComponent<Rigidbody>()) body->AddForce(transform()->forward() * Speed, ForceMode::Impulse);
}

void EnemyBulletMover::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject->CompareTag("Player"))
    if (GameManager* manager = GameManager::Instance()) manager->ReducePlayerHealth(damage, false);
  // Runs for whatever was hit, so one bullet cannot hurt twice in later contacts.
  Object::Destroy(gameObject());
}

void EnemyBulletMover::OnParticleCollision(GameObject* other) {
  Debug::Log("Particle");
  Object::Destroy(other);
}

}  // namespace gc
