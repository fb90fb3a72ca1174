#pragma once
#include "engine/math/Vector3.h"

namespace gc {

class GameObject;
class ParticleSystem;

// A copy of a surface's impact effect (dust, splinters, sparks) where a shot landed, turned as the
// effect itself is. The copy plays once and removes itself when its last particle is gone, however
// the original is set up. Returns the copy (null without an effect).
GameObject* SpawnImpact(const ParticleSystem* effect, Vector3 point);

}  // namespace gc
