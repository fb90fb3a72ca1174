#pragma once
#include "engine/core/Script.h"

namespace gc {

// An explosion's effect object: when it appears it throws the bodies within `radius` away from
// its centre, harder the nearer they are, then removes itself after 1.5 s (or at once through
// `Destroy()`). With the default `force` of 0 it is only a picture.
class ADExplosionForce : public Script {
 public:
  static constexpr float kLifeTime = 1.5f;

  float force = 0.0f;   // impulse at the centre, falling to none at `radius`
  float radius = 6.0f;  // metres
  float upLift = 1.0f;  // metres below the centre the push comes from, to lift what it throws

  void Start() override;
  void Destroy();
};

}  // namespace gc
