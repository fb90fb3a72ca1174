#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "game/actors/WayPoints.h"

namespace gc {

class Animator;
class AudioSource;
class EnemyFireGroundedRobot;
class EnemyRobotMover;
class NavMeshAgent;
class SphereCollider;

// A ground robot's legs and gun: it patrols its way points, notices the hero when he comes into
// its detection sphere, walks up to him, stands at shooting distance turned to him and fires
// bullets at his hit point, reloading now and then. Its ticks run on the scheduler: the patrol
// and attack every 0.5 s, a chance to reload every 6 s.
class EnemyRobotShooter : public Script {
 public:
  // Distances of the attack, beyond the agent's stopping distance: farther than the first it walks
  // up, nearer than the second it shoots; between them it keeps doing what it did.
  static constexpr float kApproachMargin = 5.0f;
  static constexpr float kShootMargin = 4.5f;
  // A target higher than this is shot at from where the robot stands.
  static constexpr float kHighTarget = 50.0f;
  // A patrol point nearer than this counts as reached.
  static constexpr float kPointReached = 25.0f;

  WayPoints wayPoint;
  Ref<GameObject> bulletParticle;
  Ref<Transform> bulletSpawnPoint;
  float bulletSpeed = 0.0f;
  Ref<Transform> targetOther;
  Ref<Transform> playerTarget;
  bool isShoot = false;
  bool isWalker = false;
  Ref<NavMeshAgent> agent;
  Ref<EnemyRobotMover> eRM;
  int random = 0;
  bool isTarget = false;
  bool once = false;
  Ref<EnemyFireGroundedRobot> eFG;
  float bulletRate = 1.0f;  // seconds
  float nextFireTime = 0.0f;
  float fireRateSound = 0.0f;
  ClipPtr gunSound;
  Ref<AudioSource> _audioSource;
  bool sphereOnce = true;
  Ref<SphereCollider> sphereColl;
  Ref<Transform> spine;
  Ref<Transform> leftLeg;
  Ref<Transform> rightLeg;
  Ref<Transform> hips;
  bool shooting = true;
  bool hide = false;
  Vector3 normalTargetPos;
  Vector3 heightTargetPos;
  bool callInvokeOnce = true;
  bool isOnGround = false;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void WalkingWayPoints();
  void DelayForReload();
  void Reload();
  void ResetReloading();
  // Knocked down: falls back and up, and takes a killing blow.
  void DisableThings();

 private:
  void AttackStep();
  void Patrol();
  void Shoot();
  void SetDestination(Vector3 point);
  bool OnMesh() const;
  bool Dead() const;
  Animator* animator() const;
};

}  // namespace gc
