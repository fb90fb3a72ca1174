#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// A vehicle gun's bullet: pushed once along its nose, it flies on through whatever it hurts and
// is gone after `lifeCycle` seconds. It hurts charges, robots and civilians by the vehicle-bullet
// rules; triggers and the vehicle that fired it are passed through.
class BulletScript : public Script {
 public:
  float Speed = 80.0f;
  float lifeCycle = 5.0f;  // seconds
  Ref<GameObject> impactEffect;
  // The vehicle whose gun fired this bullet (set by the gun).
  Ref<GameObject> shooter;

  void Start() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace gc
