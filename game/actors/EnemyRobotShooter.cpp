/*
 * Runs a robot on two clocks: a scheduled tick every 0.5 s decides what it does, and the physics
 * step turns it and fires its gun. The two meet in the animator's flags: the tick sets or clears
 * Shoot and StartWalk, and FixedUpdate acts on them. The tick patrols until a trigger contact sets
 * isTarget, and from then on it steps the attack. Reloading runs on delayed calls of its own and
 * holds the attack back until it ends. Start has to run first, because it finds the components the
 * other methods use.
 */
#include "game/actors/EnemyRobotShooter.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "game/actors/EnemyFireGroundedRobot.h"
#include "game/actors/EnemyRobotMover.h"
#include "game/player/PlayerController.h"
#include "game/session/GameManager.h"

namespace gc {

// Invoke and InvokeRepeating below take method names as strings, so renaming one of these methods
// means changing the name here and in those calls together.
GC_REFLECT(EnemyRobotShooter, Script) {
  type.Field("wayPoint", &EnemyRobotShooter::wayPoint)
      .Field("bulletParticle", &EnemyRobotShooter::bulletParticle)
      .Field("bulletSpawnPoint", &EnemyRobotShooter::bulletSpawnPoint)
      .Field("bulletSpeed", &EnemyRobotShooter::bulletSpeed)
      .Field("targetOther", &EnemyRobotShooter::targetOther)
      .Field("playerTarget", &EnemyRobotShooter::playerTarget)
      .Field("isShoot", &EnemyRobotShooter::isShoot)
      .Field("isWalker", &EnemyRobotShooter::isWalker)
      .Field("random", &EnemyRobotShooter::random)
      .Field("isTarget", &EnemyRobotShooter::isTarget)
      .Field("once", &EnemyRobotShooter::once)
      .Field("bulletRate", &EnemyRobotShooter::bulletRate)
      .Field("nextFireTime", &EnemyRobotShooter::nextFireTime)
      .Field("fireRateSound", &EnemyRobotShooter::fireRateSound)
      .Field("gunSound", &EnemyRobotShooter::gunSound)
      .Field("sphereOnce", &EnemyRobotShooter::sphereOnce)
      .Field("spine", &EnemyRobotShooter::spine)
      .Field("leftLeg", &EnemyRobotShooter::leftLeg)
      .Field("rightLeg", &EnemyRobotShooter::rightLeg)
      .Field("hips", &EnemyRobotShooter::hips)
      .Field("shooting", &EnemyRobotShooter::shooting)
      .Field("hide", &EnemyRobotShooter::hide)
      .Field("normalTargetPos", &EnemyRobotShooter::normalTargetPos)
      .Field("heightTargetPos", &EnemyRobotShooter::heightTargetPos)
      .Field("callInvokeOnce", &EnemyRobotShooter::callInvokeOnce)
      .Field("isOnGround", &EnemyRobotShooter::isOnGround)
      .Method("WalkingWayPoints", &EnemyRobotShooter::WalkingWayPoints)
      .Method("DelayForReload", &EnemyRobotShooter::DelayForReload)
      .Method("Reload", &EnemyRobotShooter::Reload)
      .Method("ResetReloading", &EnemyRobotShooter::ResetReloading)
      .Method("DisableThings", &EnemyRobotShooter::DisableThings);
}

namespace {
// Without a GameManager the game counts as neither over nor paused, so a robot still acts in a
// scene that has none.
bool GameIsOver() {
  GameManager* manager = GameManager::Instance();
  return manager && manager->gameOver;
}
bool GameIsPaused() {
  GameManager* manager = GameManager::Instance();
  return manager && manager->gamePaused;
}
}  // namespace

void EnemyRobotShooter::Start() {
  agent = GetComponent<NavMeshAgent>();
  eRM = GetComponent<EnemyRobotMover>();
  eFG = GetComponent<EnemyFireGroundedRobot>();
  _audioSource = GetComponent<AudioSource>();
  sphereColl = GetComponent<SphereCollider>();
  // The flag lets the repeating calls be set up once; a second set would double the ticks.
  if (!callInvokeOnce) return;
  callInvokeOnce = false;
  Invoke("WalkingWayPoints", 2.0f);
  InvokeRepeating("WalkingWayPoints", 3.0f, 0.5f);
  // Decided once, here: a robot that starts with shooting off gets no reload ticks later, even if
  // shooting is turned on.
  if (shooting) InvokeRepeating("DelayForReload", 7.0f, 6.0f);
}

// Null without a mover or without its animator, so a caller tests the result or relies on its own
// caller having done so.
Animator* EnemyRobotShooter::animator() const { return eRM ? eRM->animator.get() : nullptr; }

// A robot without the EnemyFireGroundedRobot component counts as alive, though AttackStep will not
// let it open fire.
bool EnemyRobotShooter::Dead() const { return eFG && eFG->dead; }

bool EnemyRobotShooter::OnMesh() const { return agent && agent->isOnNavMesh(); }

void EnemyRobotShooter::SetDestination(Vector3 point) {
  if (OnMesh()) agent->SetDestination(point);
}

// The hero gives his own hit point; whatever else enters makes the robot aim at targetOther, if
// one is set. No method here clears isTarget, so one contact ends the patrol.
void EnemyRobotShooter::OnTriggerEnter(Collider* other) {
  GameObject* go = other->gameObject();
  auto* hero = go->CompareTag("Player") ? go->GetComponent<PlayerController>() : nullptr;
  if (hero) {
    playerTarget = hero->targetHitPoint;
    isTarget = true;
  } else if (targetOther) {
    playerTarget = targetOther;
    isTarget = true;
  }
}

void EnemyRobotShooter::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject->CompareTag("Ground")) isOnGround = true;
}

void EnemyRobotShooter::FixedUpdate() {
  Animator* anim = animator();
  if (!anim || Dead()) return;  // a fallen robot turns no more
  if (!anim->GetBool("StartWalk") && isTarget && playerTarget) {
    Vector3 target = playerTarget->position();
    // The target's height is replaced by the robot's own, so it turns about the vertical only and
    // does not tip towards a higher or lower target.
    transform()->LookAt({target.x, transform()->position().y, target.z});
  }
  // nextFireTime ends up one bulletRate after the shot and the test adds another. With a
  // bulletRate of 1, a shot at 10 s stores 11, and the next comes once the time passes 12 s.
  if (anim->GetBool("Shoot") && Time::time() > nextFireTime + bulletRate) {
    nextFireTime = Time::time();
    Shoot();
    nextFireTime += bulletRate;
  }
}

void EnemyRobotShooter::Shoot() {
  if (Dead() || !bulletParticle || !bulletSpawnPoint) return;
  GameObject* bullet = Instantiate(bulletParticle.get(), bulletSpawnPoint->position(), bulletSpawnPoint->rotation());
  // The bullet takes its push when it starts, so it flies where it is turned now.
  if (bullet && playerTarget) bullet->transform()->LookAt(playerTarget->position());
  if (_audioSource && gunSound) _audioSource->PlayOneShot(gunSound);
}

void EnemyRobotShooter::WalkingWayPoints() {
  if (Dead() || GameIsOver()) return;
  Animator* anim = animator();
  if (!anim) return;
  if (GameIsPaused()) {
    // FixedUpdate fires for as long as this flag is set, so a pause has to clear it and not merely
    // skip the tick.
    anim->SetBool("Shoot", false);
    return;
  }
  if (!agent) return;
  if (isTarget) {
    AttackStep();
    return;
  }
  // Only the patrol waits for the first touch of the ground; a robot with a target attacks without
  // it.
  if (!isOnGround) return;
  Patrol();
}

// Uses the animator and the agent untested, since WalkingWayPoints has already checked both.
void EnemyRobotShooter::Patrol() {
  Animator* anim = animator();
  // Both flags are cleared before the early return, so a robot that is no walker or has no points
  // is left standing.
  anim->SetBool("Shoot", false);
  anim->SetBool("StartWalk", false);
  const auto& points = wayPoint.wP;
  if (points.empty() || !isWalker) return;
  anim->SetBool("StartWalk", true);
  // The index is a public field and may lie outside the list: 7 with three points becomes 2. The
  // empty list has to be ruled out before this, as the upper bound would be -1.
  random = std::clamp(random, 0, static_cast<int>(points.size()) - 1);
  Vector3 goal = points[static_cast<size_t>(random)]->position();
  SetDestination(goal);
  if (Vector3::Distance(transform()->position(), goal) >= kPointReached) {
    SetDestination(goal);
    return;
  }
  // A patrol of one point has nowhere else to go: the robot stays by it.
  if (points.size() < 2) return;
  // Draws until the point differs from the one just reached. This can end only because there are
  // at least two points here.
  int next = random;
  while (next == random) next = Random::Range(0, static_cast<int>(points.size()));
  random = next;
  if (agent->isActiveAndEnabled()) agent->SetDestination(points[static_cast<size_t>(random)]->position());
}

// Sorts the target by distance. With a stopping distance of 10 the robot walks up beyond 15 and
// shoots nearer than 14.5; from 14.5 to 15 it returns with the flags as they were, so it does not
// flicker between walking and shooting at the edge. A target above kHighTarget skips both distance
// tests.
void EnemyRobotShooter::AttackStep() {
  Animator* anim = animator();
  if (!anim || GameIsOver() || anim->GetBool("Electricuted")) return;
  if (GameIsPaused() || anim->GetBool("Reload")) {
    anim->SetBool("Shoot", false);
    return;
  }
  if (!playerTarget) return;
  Vector3 target = playerTarget->position();
  float d = Vector3::Distance(target, transform()->position());
  float stopping = agent ? agent->stoppingDistance() : 0.0f;
  bool low = target.y <= kHighTarget;
  if (low && d > stopping + kApproachMargin) {
    if (sphereColl) sphereColl->SetEnabled(true);
    anim->SetBool("Shoot", false);
    if (isWalker) {
      if (OnMesh()) {
        agent->SetDestination(target);
        // Undoes the stop made at shooting distance; without it a robot that had once stood to
        // shoot would not follow again.
        agent->SetIsStopped(false);
      }
      anim->SetBool("StartWalk", true);
      anim->SetFloat("Move", 1.0f);
    }
    return;
  }
  if (low && d >= stopping + kShootMargin) return;
  if (isWalker) {
    if (sphereColl) sphereColl->SetEnabled(false);
    if (OnMesh()) {
      agent->SetIsStopped(true);
      agent->SetAcceleration(50.0f);
    }
  }
  if (eFG && eFG->enemyHealth > 0.0f) {
    anim->SetBool("StartWalk", false);
    anim->SetFloat("Move", 0.0f);
    if (shooting) anim->SetBool("Shoot", true);
  }
  if (GameIsOver()) anim->SetBool("Shoot", false);
}

// The wait varies, so robots do not reload in step. A reload ends at the latest 4 + 3 = 7 s after
// its tick, which is the earliest the next one can begin (6 + 1).
void EnemyRobotShooter::DelayForReload() { Invoke("Reload", Random::Range(1.0f, 4.0f)); }

void EnemyRobotShooter::Reload() {
  Animator* anim = animator();
  // A robot that is not firing at this moment skips the reload and waits for a later tick.
  if (Dead() || !anim || !anim->GetBool("Shoot")) return;
  shooting = false;
  anim->SetBool("Shoot", false);
  anim->SetBool("Reload", true);
  Invoke("ResetReloading", 3.0f);
}

// A reload that ends after the robot's death leaves the corpse alone.
void EnemyRobotShooter::ResetReloading() {
  if (Dead()) return;
  // Both shooting and the Reload flag are restored before AttackStep, which returns early on
  // Reload and sets Shoot only while shooting is true.
  shooting = true;
  if (Animator* anim = animator()) anim->SetBool("Reload", false);
  AttackStep();
}

void EnemyRobotShooter::DisableThings() {
  // The agent goes first so that it no longer steers the robot, and the body leaves its kinematic
  // state before the pushes, since a kinematic body ignores forces. Equal impulses back and up
  // throw it at 45 degrees.
  if (agent) agent->SetEnabled(false);
  if (auto* body = GetComponent<Rigidbody>()) {
    body->SetIsKinematic(false);
    body->AddForce(-transform()->forward() * 5.0f, ForceMode::Impulse);
    body->AddForce(Vector3::up() * 5.0f, ForceMode::Impulse);
  }
  if (eFG) eFG->ReduceEnemyHealth(500.0f);
}

}  // namespace gc
