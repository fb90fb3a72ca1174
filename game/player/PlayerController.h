#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/session/HeroControls.h"

namespace gc {

class Animator;
class AudioSource;
class HeroCamera;
class ParticleSystem;
class PlayerFlyControlScriptX;

// The hero's controller: turns the on-screen action buttons into punches, kicks, roll jumps,
// jumps, shooting mode and weapon switches, aims his upper body with camera swipes while he
// stands in shooting mode, and dresses him in the hat and mask the player picked. Walking and
// running belong to the third-person control beside it.
class PlayerController : public Script, public HeroControls {
 public:
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<PlayerController> instance;

  // Animator layers the actions work with.
  static constexpr int kMeleeLayer = 1;
  static constexpr int kShootingLayer = 2;
  // Weapon numbers are WeaponSlot's (game/session/GameLayers.h).

  // --- components ---
  Ref<Animator> anim;
  Ref<AudioSource> myAudio;
  Ref<HeroCamera> playerCam;

  // --- on-screen controls ---
  Ref<GameObject> shootingControls;
  Ref<GameObject> btnkick;
  Ref<GameObject> btnPunch;
  Ref<GameObject> btnJumpRole;
  Ref<GameObject> btnHostler;
  Ref<GameObject> btnFlyup;
  Ref<GameObject> btnFlyDown;
  Ref<GameObject> btnFlyControl;

  // --- jetpack ---
  Ref<GameObject> jetPack;
  bool isManFLy = false;
  bool isWingOn = false;

  // --- aiming ---
  Vector3 uperArmRotation;
  Vector3 uperBodyRotation;
  Ref<Transform> playerUperArm;
  Ref<Transform> playerUperBody;
  Ref<Transform> dummyUperRotation;
  float orbitY = 0.0f;
  float tempY = 0.0f;
  float minOrbitY = 20.0f;
  float maxOrbitY = 80.0f;
  float lerpSmoothing = 0.2f;
  float touchSmoothing = 0.02f;
  bool rotateUpperBody = false;

  // --- camera targets ---
  Ref<Transform> mainCharacter;
  Ref<Transform> flyingTargetCam;
  Ref<Transform> camShoulder;

  // --- weapons ---
  Ref<Transform> activeWeapon;
  std::vector<Ref<Transform>> weaponsList;
  int weaponCounter = 0;
  int temp = 0;  // position in the owned-weapon list
  float fireRate = 0.2f;
  float soundRate = 0.2f;
  float bulletDamage = 5.0f;
  float nextFireTime = 0.0f;
  float nextSoundTime = 0.0f;
  ClipPtr bulletsClip;
  Ref<ParticleSystem> muzzleParticle;
  Ref<ParticleSystem> bulletShellsParticle;
  Ref<ParticleSystem> ps_Wood;
  Ref<ParticleSystem> ps_Dirt;
  Ref<ParticleSystem> ps_Metal;
  Ref<ParticleSystem> ps_Concrete;
  Ref<GameObject> missile;
  Ref<Transform> missleSpawnPoint;
  Ref<GameObject> spawnedMissile;
  float missileSpeedAdjustment = 1.0f;
  bool enableShooting = true;

  // --- melee ---
  Ref<GameObject> punchCollider;
  Ref<GameObject> kickCollider;
  ClipPtr meleeAttackSwap;

  // --- cosmetics ---
  std::vector<Ref<GameObject>> hatsList;
  std::vector<Ref<GameObject>> masksList;
  // The store's shirts, by its numbering (0 the default): the saved "SelectedShirt" is worn.
  std::vector<Color> shirtsList;

  // --- state ---
  bool bodyEffect = false;
  bool firing = false;
  bool shootModeStatus = false;
  bool actionInProcess = false;

  // --- other ---
  Ref<Transform> targetHitPoint;  // where enemies aim
  Ref<GameObject> cashCivilian;
  Ref<GameObject> mobilePhone;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
  // The hero died: his controls stop until the level starts again.
  void StopHeroControls() override { SetEnabled(false); }
  // Whatever flight he is in ends: he is back on foot with the foot controls.
  void EndFlight() override;
  void LeaveShootingMode() override {
    if (shootModeStatus) ShowShootingMode();
  }

  void InstantiateCash(Transform* civilianPos);
  void ResetCam();
  void PlayMeleeAttackSound();
  void DisableCollider();
  void ResetLayerWeight();
  void CheckIsShooting(float delay);

  // Shooting.
  void ShowShootingMode();
  void SwitchWeapon();
  void ActivateWeapon(bool show);
  void bazookaWeapon(bool show);
  void StopGatling();
  void RaycastBullet();
  void RaycastBulletBazooka();
  void PlayBulletAudio();

  // Flight.
  void showFlyingControl();
  void hideFlyingControl();
  void upFlyTrue(bool toSet);
  void downFlyTrue(bool toSet);
  // A flight by the key began or ended: the jetpack and the climb and sink buttons show with it.
  void ShowKeyFlight(bool on);
  // The flames are out this long before the jetpack is put away.
  static constexpr float kJetPackStowSeconds = 0.1f;

  // The upper body follows the aim; runs after the animation of each frame.
  void AimUpperBody();

 private:
  void WearSavedShirt();
  void PutOnSavedItem(const std::vector<Ref<GameObject>>& items, const char* ownedKey, const char* selectedKey);
  void ReadActionInput();
  // The common start of an action press: the aim pauses until the action is over.
  void BeginAction();
  void MeleeAttack(const char* trigger, Ref<GameObject> collider, float shootingPause, float colliderTime);
  bool MeleeLayerIn(const char* state) const;
  void HandleFire();
  void PlayFireEffects();
  // Shows weapon `weaponCounter` (or only hides the one in hand) and takes its stats: all of them,
  // or for the bazooka only its fire rate.
  void TakeWeapon(bool show, bool allStats);
  bool WeaponInHand() const;
  Routine FireMissile();
  Routine MissileFlash(Ref<GameObject> flash, Ref<GameObject> made);
  void StopFireEffects();
  void SwipeCamera();
  void AimCamera(bool on);
  void SetShootingLayerWeight(float weight);
  PlayerFlyControlScriptX* flyScript() const;
  // The fly camera (on) or the hero camera (off) follows him, on the game's camera object.
  void FlightCamera(bool on);
  void SetJetPackOff(bool off);
  Routine StowJetPack();
  // Shows or hides a control; a control the scene does not have is left alone.
  static void Show(const Ref<GameObject>& object, bool active);

  int aimSystem_ = 0;
};

}  // namespace gc
