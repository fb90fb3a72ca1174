/*
 * Pushes nearby bodies once, on Start, and sees to the effect object's own removal.
 */
#include "game/actors/ADExplosionForce.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace gc {

GC_REFLECT(ADExplosionForce, Script) {
  type.Field("force", &ADExplosionForce::force)
      .Field("radius", &ADExplosionForce::radius)
      .Field("upLift", &ADExplosionForce::upLift)
      .Method("Destroy", &ADExplosionForce::Destroy);
}

void ADExplosionForce::Start() {
  // Scheduled before the early return, so an effect without force is removed as well.
  Object::Destroy(gameObject(), kLifeTime);
  if (force <= 0.0f || radius <= 0.0f) return;
  Vector3 centre = transform()->position();
  // A car of several colliders is one body: it is pushed once.
  std::set<Rigidbody*> pushed;
  for (Collider* c : Physics::OverlapSphere(centre, radius, Physics::kAllLayers, QueryTriggerInteraction::Ignore)) {
    Rigidbody* body = c->attachedRigidbody();
    // insert reports false in second for a body already in the set, so a car with four colliders
    // gets one impulse, not four. Colliders without a body and kinematic bodies are passed over.
    if (!body || body->isKinematic() || !pushed.insert(body).second) continue;
    body->AddExplosionForce(force, centre, radius, upLift, ForceMode::Impulse);
  }
}

void ADExplosionForce::Destroy() { Object::Destroy(gameObject()); }

}  // namespace gc
