#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace gc {

class GameObject;

// The first solid collider along a shot, of unlimited length. Triggers (detection spheres, zones,
// the fists' own colliders) never stop a shot, and neither does anything of `shooter`'s own
// object tree, so a shot from behind the hero's back passes through him. `layerMask` names the
// layers the shot can hit.
bool CastShot(Vector3 origin, Vector3 direction, const GameObject* shooter, RaycastHit& hit,
              uint32_t layerMask = kDefaultQueryMask);

// True when `object` is `root` or lies under it.
bool IsPartOf(const GameObject* object, const GameObject* root);

}  // namespace gc
