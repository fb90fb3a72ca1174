#pragma once
#include "engine/core/Script.h"

namespace gc {

// An enemy's bullet: pushed once along its nose when it starts (after its shooter has turned it
// to the target), it hurts the hero if it hits him and is gone at its first contact or after
// `Lifetime` seconds. Particles that hit it are removed with a note in the log.
class EnemyBulletMover : public Script {
 public:
  int Lifetime = 3;  // seconds
  float Speed = 80.0f;
  float damage = 10.0f;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnParticleCollision(GameObject* other) override;
};

}  // namespace gc
