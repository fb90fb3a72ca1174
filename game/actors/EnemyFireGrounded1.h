#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/GunmanActions.h"
#include "game/combat/DamageTargets.h"

namespace gc {

class Animator;
class AudioSource;
namespace ui {
class Slider;
}

// A gangster who holds his ground: while the hero is in range he fires at him on a clock (a hit
// at most once per two `fireRate` periods), and between bursts plays one action drawn at random
// (reload, duck into cover, step forward, look round), each ending in a new burst. His health
// bar falls with every blow; at 0 he drops as a limp body, counts as a kill for the mission and
// is gone 6 s later.
class EnemyFireGrounded1 : public Script, public RobotTarget {
 public:
  // How long each action plays before the next burst starts.
  static constexpr float kReloadPlays = 2.0f;
  static constexpr float kHidePlays = 2.5f;
  static constexpr float kWalkPlays = 2.0f;
  static constexpr float kLookPlays = 2.0f;
  static constexpr float kSeatLookDelay = 2.0f;
  static constexpr float kWalkCheckLength = 1000.0f;
  static constexpr float kRagdollLife = 5.0f;
  static constexpr float kDisableDelay = 6.0f;
  static constexpr float kBlastLife = 1.0f;
  static constexpr float kDeadFadePerSecond = 0.1f;

  Ref<GameObject> bullet;
  Ref<Transform> bulletSpawnLocation;
  float fireRate = 0.5f;       // s
  float fireRateSound = 0.5f;  // s
  ClipPtr gunSound;
  float maxRange = 900.0f;  // compared with the squared distance (m^2)
  int damageValue = 5;
  Ref<Transform> target;
  float enemyHealth = 100.0f;
  Ref<GameObject> mainCanvas;
  Ref<ui::Slider> Slider;
  Ref<GameObject> blast;
  int animLength = 4;
  int layerMask = 512;  // the layers the shot passes through; inverted at start
  float reloadingTime = 2.0f;
  float hideTime = 2.0f;
  float walkTime = 2.0f;
  Ref<Transform> detectionPt;
  int l_M = 0;
  bool reLoad = false;
  bool hide = false;
  bool walk = false;
  bool startFire = false;
  float nextFireTime = 0.0f;
  float nextFireTimeSound = 0.0f;
  Ref<AudioSource> audioSource;
  Ref<Animator> anime;
  Vector3 playerPos;
  bool isInRange = false;
  bool dead = false;
  RaycastHit hit;
  RaycastHit hit_Detection;
  bool triggerAnime = true;
  int randomAnim = 0;
  bool hitting_Objects = false;
  bool raycasting = true;
  Ref<GameObject> ragdollDummy;
  Ref<Transform> myParent;

  void Start() override;
  void Update() override;
  // The gunman's damage entry, also reached by the hero's shots and blows.
  void ReduceEnemy(float damage);
  void ReduceEnemyHealth(float damage) override { ReduceEnemy(damage); }

  // The action cycle and its timed steps.
  void StartAnimation();
  void Reloading();
  void Hide();
  void Walk();
  void StopAnimation1();
  void TriggerAnim();
  void DisableComplete();

 private:
  void StopFiring();
  void Fire();
  void FireShot();
  void PlayGunSound();
  void StandUpright();
  void ScheduleWalk();
  void BeginAction(const char* flag, float plays);
  void Die();
  GunmanActions Actions() const { return {reLoad, hide, walk}; }

  uint32_t shotMask_ = 0;
};

}  // namespace gc
