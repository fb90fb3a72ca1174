#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// A missile of the air strike or the tank: pushed once along its nose when it starts, it blows
// up what it first touches (a charge, a car, a police car or static tank), shows its impact
// effect there and is gone; untouched, it is gone after `Lifetime` seconds. Only its first
// contact counts: touching two colliders of one car in a step hurts that car once.
class MissileMover : public Script {
 public:
  static constexpr float kHitDamage = 500.0f;

  int Lifetime = 5;  // seconds
  float Speed = 100.0f;
  float damage = 10.0f;
  Ref<GameObject> collisionEffect;
  ClipPtr missileSound;
  bool callOnce = true;

  bool exploded() const { return exploded_; }

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Strike(const Collision& collision);

  bool exploded_ = false;
};

}  // namespace gc
