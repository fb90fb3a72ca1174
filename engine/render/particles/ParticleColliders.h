#pragma once
#include <cstdint>

#include "engine/core/World.h"
#include "engine/math/Vector3.h"

namespace gc {

class GameObject;

// What a particle's flight ran into.
struct ParticleContact {
  Vector3 point;
  Vector3 normal;
  GameObject* object = nullptr;  // the collider's object, when it has one
};

// The world's colliders as particles meet them. The renderer knows nothing of colliders: the
// physics layer implements this and puts it in its world's ParticleCollidersSlot.
class ParticleColliders {
 public:
  virtual ~ParticleColliders() = default;
  // The nearest collider on the layers of `layerMask` (triggers left out) between the two
  // points; false when nothing is in the way.
  virtual bool Linecast(Vector3 from, Vector3 to, uint32_t layerMask, ParticleContact& contact) = 0;
};

// Where a world keeps the colliders its particles fly into: empty while it has no physics.
class ParticleCollidersSlot : public WorldService {
 public:
  explicit ParticleCollidersSlot(World&) {}
  ParticleColliders* colliders = nullptr;
};

}  // namespace gc
