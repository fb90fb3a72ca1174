/*
 * Finds what a shot strikes by walking the ray's hits and skipping the shooter's own parts.
 */
#include "game/combat/ShotRay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace gc {

bool IsPartOf(const GameObject* object, const GameObject* root) {
  if (!root) return false;
  for (const GameObject* go = object; go; go = go->parentObject())
    if (go == root) return true;
  return false;
}

bool CastShot(Vector3 origin, Vector3 direction, const GameObject* shooter, RaycastHit& hit, uint32_t layerMask) {
  // The first hit accepted is the answer, so the order of the results matters: nearest must come
  // first. On false, hit is left untouched.
  for (const RaycastHit& h :
       Physics::RaycastAll(origin, direction, Mathf::Infinity, layerMask, QueryTriggerInteraction::Ignore)) {
    if (IsPartOf(h.collider->gameObject(), shooter)) continue;
    hit = h;
    return true;
  }
  return false;
}

}  // namespace gc
