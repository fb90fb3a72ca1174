#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/combat/DamageTargets.h"

namespace gc {

// The health of a car or bike of the traffic kit (traffic, gang cars, gang bikes). Shots, the
// bazooka, missiles and the tank wear it down; at 0 the car becomes its wreck: a burnt shell
// that smokes and burns where it stood, and a gangster's bike counts as a kill. It is wrecked
// once: hits after that, in the same step or later, change nothing. A car the hero is driving
// lets him out first, so he, not a removed car, is what the player controls.
class Blast : public Script, public BlastTarget {
 public:
  static inline Ref<Blast> instance;  // the last made

  float health = 100.0f;
  Ref<GameObject> wreck;  // template placed where the car was

  bool wrecked() const { return wrecked_; }
  static void ResetClassValues() { instance = nullptr; }

  void Awake() override;
  void GetDamage(float damageAmt, GameObject* hit) override;

 private:
  void Wreck(GameObject* hit);

  bool wrecked_ = false;
};

}  // namespace gc
