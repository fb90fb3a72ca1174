#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/combat/DamageTargets.h"

namespace gc {

class Animator;
class AudioSource;
class Rigidbody;
namespace ui {
class Slider;
}

// A gangster on the run, the quarry of two chase missions: he bolts when the hero comes near
// (his trigger) and, in one of them, when he is hit. Only those missions let shots hurt him; his
// own bar over his head shows what is left, and at 0 he drops, leaves the minimap and tells the
// mission controller.
class SpookyRunner : public Script, public RunnerTarget {
 public:
  // The missions whose rules let a runner be hurt.
  static constexpr int kObjectiveChaseLevel = 6;  // only the current objective's runner
  static constexpr int kJailBreakLevel = 9;       // any runner, and a hit sets him running

  float enemyHealth = 100.0f;
  Ref<Animator> anim;
  Ref<GameObject> mainCanvas;
  Ref<ui::Slider> healthSlider;
  Ref<GameObject> blast;
  Ref<AudioSource> audioSource;
  bool dead = false;
  bool lockToY = true;
  bool triggerAnime = true;
  int destroyPoints = 0;
  Ref<Rigidbody> rb;

  void Start() override;
  void OnTriggerEnter(Collider* other) override;
  void ReduceEnemyHealth(float damage) override;

 private:
  bool TakesDamage() const;
  void Run();
  void Die();
};

}  // namespace gc
