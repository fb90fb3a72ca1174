#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/combat/DamageTargets.h"

namespace gc {

class Animator;
class AudioSource;
class EnemyRobotShooter;
class Rigidbody;
namespace ui {
class Slider;
}

// A ground robot's health: every blow lowers it and the bar over its head; the first blow makes
// it turn on the hero, later ones widen its detection to 100 m. At 0 it falls, counts as a kill
// for the mission once, and is removed 3 s later.
class EnemyFireGroundedRobot : public Script, public RobotTarget {
 public:
  static constexpr float kAlertedDetectionRadius = 100.0f;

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
  Ref<EnemyRobotShooter> eRS;
  Ref<GameObject> ragdollDummy;
  Ref<GameObject> meshToDisable;
  Ref<GameObject> parachute;
  bool parachuteDrop = false;

  void Start() override;
  void ReduceEnemyHealth(float damage) override;
  // Stops detecting and removes the robot a second later (the scene calls it).
  void Disable();
  void DisableComplete();

 private:
  void TurnOnAttacker();
  void Die();
};

}  // namespace gc
