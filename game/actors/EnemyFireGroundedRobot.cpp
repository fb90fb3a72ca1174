/*
 * Keeps a ground robot's health and carries it from first blow to removal. Each blow on a living
 * robot first goes through TurnOnAttacker, which alerts the EnemyRobotShooter on the same object
 * by writing its playerTarget and isTarget, and then lowers the health and the bar. At 0 or below,
 * Die switches off what steers the robot, counts the kill and leaves the body to physics.
 */
#include "game/actors/EnemyFireGroundedRobot.h"

#include "game/actors/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Slider.h"
#include "game/actors/EnemyKill.h"
#include "game/actors/EnemyRobotMover.h"
#include "game/actors/EnemyRobotShooter.h"
#include "game/player/PlayerController.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(EnemyFireGroundedRobot, Script) {
  type.Field("enemyHealth", &EnemyFireGroundedRobot::enemyHealth)
      .Field("mainCanvas", &EnemyFireGroundedRobot::mainCanvas)
      .Field("healthSlider", &EnemyFireGroundedRobot::healthSlider)
      .Field("blast", &EnemyFireGroundedRobot::blast)
      .State("dead", &EnemyFireGroundedRobot::dead)
      .Field("lockToY", &EnemyFireGroundedRobot::lockToY)
      .Field("triggerAnime", &EnemyFireGroundedRobot::triggerAnime)
      .Field("destroyPoints", &EnemyFireGroundedRobot::destroyPoints)
      .Field("ragdollDummy", &EnemyFireGroundedRobot::ragdollDummy)
      .Field("meshToDisable", &EnemyFireGroundedRobot::meshToDisable)
      .Field("parachute", &EnemyFireGroundedRobot::parachute)
      .Field("parachuteDrop", &EnemyFireGroundedRobot::parachuteDrop)
      .Method("ReduceEnemyHealth", &EnemyFireGroundedRobot::ReduceEnemyHealth)
      .Method("Disable", &EnemyFireGroundedRobot::Disable)
      .Method("DisableComplete", &EnemyFireGroundedRobot::DisableComplete);
}

void EnemyFireGroundedRobot::Start() {
  anim = GetComponent<Animator>();
  audioSource = GetComponent<AudioSource>();
  rb = GetComponent<Rigidbody>();
  eRS = GetComponent<EnemyRobotShooter>();
  if (healthSlider) healthSlider->SetValue(enemyHealth);
}

void EnemyFireGroundedRobot::ReduceEnemyHealth(float damage) {
  // Keeps the kill from being counted twice: from 100, two blows of 60 leave 40 and then -20, and
  // a third changes nothing.
  if (dead) return;
  TurnOnAttacker();
  enemyHealth -= damage;
  if (healthSlider) healthSlider->SetValue(enemyHealth);
  if (enemyHealth <= 0.0f) Die();
}

// The first blow gives the robot its attacker; later ones widen its eyes. The attacker is the
// hero's hit point, or the vehicle he controls when he is in one.
void EnemyFireGroundedRobot::TurnOnAttacker() {
  if (!eRS) return;
  // The test is whether the shooter has a target, not how many blows have landed, so a robot
  // already on a target widens its detection at the first blow.
  if (eRS->isTarget) {
    if (eRS->sphereColl) eRS->sphereColl->SetRadius(kAlertedDetectionRadius);
    return;
  }
  GameManager* manager = GameManager::Instance();
  GameObject* player = manager ? manager->activePlayer().get() : nullptr;
  // isTarget stays false here, so the next blow tries again.
  if (!player) return;
  auto* hero = player->GetComponent<PlayerController>();
  eRS->playerTarget = hero && hero->targetHitPoint ? hero->targetHitPoint.get() : player->transform();
  eRS->isTarget = true;
}

void EnemyFireGroundedRobot::Die() {
  dead = true;
  if (mainCanvas) mainCanvas->SetActive(false);
  if (anim) {
    anim->SetBool("Shoot", false);
    anim->SetTrigger("Dead");
  }
  // Mover and agent go off before the body turns non-kinematic below, so that they do not steer it
  // while it falls.
  if (auto* mover = GetComponent<EnemyRobotMover>()) mover->SetEnabled(false);
  if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
  SetEnabled(false);
  if (parachuteDrop) destroyPoints = 3500;
  CountEnemyKill();
  // Detached first, so a moving parent no longer carries the fallen body along.
  transform()->SetParent(nullptr, true);
  if (rb) rb->SetIsKinematic(false);
  // A robot with a ragdoll falls apart at its joints instead of toppling as one stiff body.
  if (auto* ragdoll = GetComponent<Ragdoll>()) ragdoll->GoLimp();
  if (anim) Invoke("DisableComplete", 3.0f);
}

void EnemyFireGroundedRobot::Disable() {
  if (eRS && eRS->sphereColl) eRS->sphereColl->SetEnabled(false);
  Object::Destroy(gameObject(), 1.0f);
}

// Counts no kill, as Die has done so before scheduling it.
void EnemyFireGroundedRobot::DisableComplete() { Object::Destroy(gameObject()); }

}  // namespace gc
