/*
 * Answers particle line casts through the physics scene's server, ignoring triggers, and copies
 * point, normal and object into the contact.
 */
#include "engine/physics/PhysicsParticleColliders.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace gc {

bool PhysicsParticleColliders::Linecast(Vector3 from, Vector3 to, uint32_t layerMask, ParticleContact& contact) {
  QueryHit q;
  if (!scene_.server().Linecast(from, to, q, layerMask, QueryTriggerInteraction::Ignore)) return false;
  RaycastHit hit = scene_.ToHit(q);
  contact.point = hit.point;
  contact.normal = hit.normal;
  // The object is null when the hit has no collider.
  contact.object = hit.collider ? hit.collider->gameObject() : nullptr;
  return true;
}

}  // namespace gc
