#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/combat/DamageTargets.h"

namespace gc {

class Animator;
class AudioSource;
class NavMeshAgent;

// A pedestrian: walks the points of its route in a loop with its navigation agent, screams and
// runs when hurt, and dies when its health is gone, paying the player its kill cash once and
// dropping a cash pick-up where it fell. A car or bike faster than 10 km/h kills it outright.
class CiviliansAI : public Script, public CivilianTarget {
 public:
  static constexpr float kLethalVehicleSpeed = 10.0f;  // km/h
  static constexpr float kVehicleHitDamage = 100.0f;
  // After a hurt, the agent's speeds: on the run, then walking again.
  static constexpr float kRunSpeed = 0.8f;
  static constexpr float kAfterRunSpeed = 0.1f;

  Ref<Transform> path;
  int startingPoint = 0;
  ClipPtr leftFootStep;
  ClipPtr rightFootStep;
  ClipPtr scream;
  ClipPtr death;
  Ref<AudioSource> deathAudio;
  std::vector<Ref<Transform>> points;
  Ref<NavMeshAgent> agent;
  int counter = 0;
  Ref<Transform> target;
  float health = 100.0f;
  bool isDead = false;
  Ref<AudioSource> myAudio;
  Ref<GameObject> cashParticle;
  int killCashPoint = 50;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void GetDamage(float damageAmt) override;
  void LeftFoot();
  void RightFoot();
  void IncreaseSpeed();
  void EndRun();

 private:
  void Run();
  void Die();
  void PlayOnce(const Ref<AudioSource>& source, const ClipPtr& clip);
  Animator* animator() const;
};

}  // namespace gc
