#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/combat/DamageTargets.h"

namespace gc {

// The health of a police car or a static tank. Shots wear it down; at 0 it blows up in its
// explosion, both it and the part that was hit are removed and the mission counts one police
// car. It blows up once: hits after that, in the same step or later, change nothing.
class Blast2 : public Script, public Blast2Target {
 public:
  static inline Ref<Blast2> instance;  // the last made

  float projectileLifeSpan = 2.0f;
  Ref<GameObject> explosion;
  float health = 100.0f;

  bool wrecked() const { return wrecked_; }
  static void ResetClassValues() { instance = nullptr; }

  void Awake() override;
  void GetDamage(float damageAmt, GameObject* hit) override;

 private:
  bool wrecked_ = false;
};

}  // namespace gc
