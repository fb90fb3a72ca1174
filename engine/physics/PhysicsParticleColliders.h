#pragma once
#include "engine/render/particles/ParticleColliders.h"

namespace gc {

class PhysicsScene;

// The physics scene's colliders for the particles of its world: a line cast through its server.
class PhysicsParticleColliders final : public ParticleColliders {
 public:
  explicit PhysicsParticleColliders(PhysicsScene& scene) : scene_(scene) {}
  bool Linecast(Vector3 from, Vector3 to, uint32_t layerMask, ParticleContact& contact) override;

 private:
  PhysicsScene& scene_;
};

}  // namespace gc
