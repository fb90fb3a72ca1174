/*
 * Drives the hero on foot: each frame it reads the virtual buttons, starts melee, jump, flight or
 * weapon actions, and fires the weapon in hand. Shared flags tie the parts together:
 * shootModeStatus marks shooting mode, actionInProcess pauses the aim swipe, and bodyEffect with
 * firing lets AimUpperBody turn the torso. TakeWeapon loads the rates and particles that
 * HandleFire then uses, so a weapon has to be taken before its values apply. The flight methods
 * switch cameras, jetpack and buttons, and pass the flight state to PlayerFlyControlScriptX.
 */
#include "game/player/PlayerController.h"

#include "engine/render/components/CharacterModel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/components/CharacterModel.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/GameLayers.h"
#include "game/combat/DamageTable.h"
#include "game/combat/ImpactEffect.h"
#include "game/player/FlyCameraSmoothFollow.h"
#include "game/player/PlayerFlyControlScriptX.h"
#include "game/combat/ShotRay.h"
#include "game/combat/WeaponStats.h"
#include "game/player/GameControl.h"
#include "game/session/DataHolderScript.h"
#include "game/session/GameManager.h"
#include "game/session/SavedKeys.h"
#include "kits/driving/HeroCamera.h"
#include "kits/touchinput/VirtualInput.h"

namespace gc {

// The strings given to Invoke in this class, such as DisableCollider and ResetLayerWeight, match
// Method entries here and must be renamed with them.
GC_REFLECT(PlayerController, Script) {
  type.Field("anim", &PlayerController::anim)
      .Field("myAudio", &PlayerController::myAudio)
      .Field("playerCam", &PlayerController::playerCam)
      .Field("shootingControls", &PlayerController::shootingControls)
      .Field("btnkick", &PlayerController::btnkick)
      .Field("btnPunch", &PlayerController::btnPunch)
      .Field("btnJumpRole", &PlayerController::btnJumpRole)
      .Field("btnHostler", &PlayerController::btnHostler)
      .Field("btnFlyup", &PlayerController::btnFlyup)
      .Field("btnFlyDown", &PlayerController::btnFlyDown)
      .Field("btnFlyControl", &PlayerController::btnFlyControl)
      .Field("jetPack", &PlayerController::jetPack)
      .Field("isManFLy", &PlayerController::isManFLy)
      .Field("isWingOn", &PlayerController::isWingOn)
      .Field("uperArmRotation", &PlayerController::uperArmRotation)
      .Field("uperBodyRotation", &PlayerController::uperBodyRotation)
      .Field("playerUperArm", &PlayerController::playerUperArm)
      .Field("playerUperBody", &PlayerController::playerUperBody)
      .Field("dummyUperRotation", &PlayerController::dummyUperRotation)
      .Field("orbitY", &PlayerController::orbitY)
      .Field("tempY", &PlayerController::tempY)
      .Field("minOrbitY", &PlayerController::minOrbitY)
      .Field("maxOrbitY", &PlayerController::maxOrbitY)
      .Field("lerpSmoothing", &PlayerController::lerpSmoothing)
      .Field("touchSmoothing", &PlayerController::touchSmoothing)
      .Field("rotateUpperBody", &PlayerController::rotateUpperBody)
      .Field("mainCharacter", &PlayerController::mainCharacter)
      .Field("flyingTargetCam", &PlayerController::flyingTargetCam)
      .Field("camShoulder", &PlayerController::camShoulder)
      .Field("activeWeapon", &PlayerController::activeWeapon)
      .Field("weaponsList", &PlayerController::weaponsList)
      .Field("weaponCounter", &PlayerController::weaponCounter)
      .Field("temp", &PlayerController::temp)
      .Field("fireRate", &PlayerController::fireRate)
      .Field("soundRate", &PlayerController::soundRate)
      .Field("bulletDamage", &PlayerController::bulletDamage)
      .Field("nextFireTime", &PlayerController::nextFireTime)
      .Field("nextSoundTime", &PlayerController::nextSoundTime)
      .Field("bulletsClip", &PlayerController::bulletsClip)
      .Field("muzzleParticle", &PlayerController::muzzleParticle)
      .Field("bulletShellsParticle", &PlayerController::bulletShellsParticle)
      .Field("ps_Wood", &PlayerController::ps_Wood)
      .Field("ps_Dirt", &PlayerController::ps_Dirt)
      .Field("ps_Metal", &PlayerController::ps_Metal)
      .Field("ps_Concrete", &PlayerController::ps_Concrete)
      .Field("missile", &PlayerController::missile)
      .Field("missleSpawnPoint", &PlayerController::missleSpawnPoint)
      .Field("spawnedMissile", &PlayerController::spawnedMissile)
      .Field("missileSpeedAdjustment", &PlayerController::missileSpeedAdjustment)
      .Field("enableShooting", &PlayerController::enableShooting)
      .Field("punchCollider", &PlayerController::punchCollider)
      .Field("kickCollider", &PlayerController::kickCollider)
      .Field("meleeAttackSwap", &PlayerController::meleeAttackSwap)
      .Field("hatsList", &PlayerController::hatsList)
      .Field("masksList", &PlayerController::masksList)
      .Field("shirtsList", &PlayerController::shirtsList)
      .Field("bodyEffect", &PlayerController::bodyEffect)
      .Field("firing", &PlayerController::firing)
      .Field("shootModeStatus", &PlayerController::shootModeStatus)
      .Field("actionInProcess", &PlayerController::actionInProcess)
      .Field("targetHitPoint", &PlayerController::targetHitPoint)
      .Field("cashCivilian", &PlayerController::cashCivilian)
      .Field("mobilePhone", &PlayerController::mobilePhone)
      .Method("InstantiateCash", &PlayerController::InstantiateCash)
      .Method("ResetCam", &PlayerController::ResetCam)
      .Method("PlayMeleeAttackSound", &PlayerController::PlayMeleeAttackSound)
      .Method("DisableCollider", &PlayerController::DisableCollider)
      .Method("ResetLayerWeight", &PlayerController::ResetLayerWeight)
      .Method("CheckIsShooting", &PlayerController::CheckIsShooting)
      .Method("ShowShootingMode", &PlayerController::ShowShootingMode)
      .Method("SwitchWeapon", &PlayerController::SwitchWeapon)
      .Method("ActivateWeapon", &PlayerController::ActivateWeapon)
      .Method("bazookaWeapon", &PlayerController::bazookaWeapon)
      .Method("StopGatling", &PlayerController::StopGatling)
      .Method("RaycastBullet", &PlayerController::RaycastBullet)
      .Method("RaycastBulletBazooka", &PlayerController::RaycastBulletBazooka)
      .Method("PlayBulletAudio", &PlayerController::PlayBulletAudio)
      .Method("showFlyingControl", &PlayerController::showFlyingControl)
      .Method("hideFlyingControl", &PlayerController::hideFlyingControl)
      .Method("upFlyTrue", &PlayerController::upFlyTrue)
      .Method("downFlyTrue", &PlayerController::downFlyTrue);
}

namespace {
constexpr int kCosmeticSlots = 4;  // "Hat1".."Hat4", "Mask1".."Mask4"
// The on-screen buttons the hero reads, declared while he lives so that a button that is hidden
// at the moment (the fire button outside shooting mode) still reads as simply not pressed.
constexpr const char* kActionButtons[] = {
    "Punch", "Kick", "RollJump", "FlyControlMode", "Jump", "ShowShootingMode", "SwitchWeapon", "FireBullet"};
}  // namespace

// Optional scene references go through here, so a hero set up without one of these objects skips
// it.
void PlayerController::Show(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void PlayerController::Awake() { instance = this; }

void PlayerController::Start() {
  anim = GetComponent<Animator>();
  myAudio = GetComponent<AudioSource>();
  PutOnSavedItem(masksList, "Mask", SavedKeys::kSelectedMask);
  PutOnSavedItem(hatsList, "Hat", SavedKeys::kSelectedHat);
  WearSavedShirt();
}

// Shirts are colours counted from 0, so 0 is a real choice, unlike hats and masks, where 0 means
// none. A number outside the list falls back to shirt 0.
void PlayerController::WearSavedShirt() {
  auto* model = GetComponent<CharacterModel>();
  if (!model || shirtsList.empty()) return;
  int selected = PlayerPrefs::GetInt(SavedKeys::kSelectedShirt);
  if (selected < 0 || selected >= static_cast<int>(shirtsList.size())) {
    Debug::LogWarning(std::string("saved key \"") + SavedKeys::kSelectedShirt + "\" holds " + std::to_string(selected) +
                      " but the hero has " + std::to_string(shirtsList.size()) + " shirts: the default worn");
    selected = 0;
  }
  model->shirtColor = shirtsList[static_cast<size_t>(selected)];
}

void PlayerController::PutOnSavedItem(const std::vector<Ref<GameObject>>& items, const char* ownedKey,
                                      const char* selectedKey) {
  bool ownsOne = false;
  // The key is the prefix plus a number, so "Hat" reads Hat1 to Hat4. Unless at least one of them
  // holds 1, the selection is not even looked at.
  for (int n = 1; n <= kCosmeticSlots; ++n) ownsOne |= PlayerPrefs::GetInt(ownedKey + std::to_string(n)) == 1;
  if (!ownsOne) return;
  int selected = PlayerPrefs::GetInt(selectedKey);
  // Saved numbers count from 1 and the list from 0: a saved 3 wears items[2].
  if (selected >= 1 && selected <= static_cast<int>(items.size())) {
    items[static_cast<size_t>(selected - 1)]->SetActive(true);
    return;
  }
  // 0 means none chosen; anything else is a number the hero has no item for.
  if (selected != 0)
    Debug::LogWarning(std::string("saved key \"") + selectedKey + "\" holds " + std::to_string(selected) +
                      " but the hero has " + std::to_string(items.size()) + ": nothing worn");
}

void PlayerController::OnEnable() {
  for (const char* name : kActionButtons) VirtualInput::RegisterVirtualButton(name);
  // The aim is hooked into the animation phase instead of being called from Update. The callback
  // captures this, so it must be removed before the hero goes away; aimSystem_ is the handle for
  // that.
  aimSystem_ = World::current().AddSystem(LoopPhase::Animation, 100, "hero upper-body aim", [this] { AimUpperBody(); });
}

// Undoes OnEnable step for step. Each enable registers again, so anything left behind here would
// be registered twice after the next one.
void PlayerController::OnDisable() {
  World::current().RemoveSystem(aimSystem_);
  aimSystem_ = 0;
  for (const char* name : kActionButtons) VirtualInput::UnRegisterVirtualButton(name);
}

void PlayerController::Update() {
  // Read before HandleFire, so that a mode or weapon changed by this frame's press already applies
  // to this frame's shot.
  ReadActionInput();
  HandleFire();
  // Skipped while an action runs; otherwise the weight set here would at once undo the 0 that
  // CheckIsShooting sets for a punch, kick, roll or jump.
  if (shootModeStatus && !actionInProcess) {
    SwipeCamera();
    bool moving =
        VirtualInput::GetAxis("HorizontalJoystick") != 0.0f || VirtualInput::GetAxis("VerticalJoystick") != 0.0f;
    // The upper body aims only while the hero stands still.
    SetShootingLayerWeight(moving ? 0.0f : 1.0f);
    bodyEffect = !moving;
  }
  if (isWingOn) Show(btnFlyControl, false);
  // Repeated each frame, so a button that other code shows is hidden again for as long as the
  // shooting controls are visible.
  if (shootingControls && shootingControls->activeInHierarchy()) {
    Show(btnkick, false);
    Show(btnPunch, false);
    Show(btnJumpRole, false);
  }
}

// One press a frame, the first that is down in this order.
void PlayerController::ReadActionInput() {
  // Each move is refused while its own state still plays on the melee layer, and the chain then
  // goes on to the buttons below. The state name and the trigger name differ: the trigger "Punch"
  // is checked against the state "CrossPunch".
  if (VirtualInput::GetButtonDown("Punch") && !MeleeLayerIn("CrossPunch")) {
    MeleeAttack("Punch", punchCollider, 1.0f, 2.0f);
  } else if (VirtualInput::GetButtonDown("Kick") && !MeleeLayerIn("Mma Kick")) {
    MeleeAttack("Kick", kickCollider, 2.0f, 3.0f);
  } else if (VirtualInput::GetButtonDown("RollJump") && !MeleeLayerIn("RollJump")) {
    BeginAction();
    CheckIsShooting(2.0f);
    anim->SetTrigger("RollJump");
  } else if (VirtualInput::GetButtonDown("FlyControlMode")) {
    BeginAction();
    showFlyingControl();
  } else if (VirtualInput::GetButtonDown("Jump")) {
    BeginAction();
    CheckIsShooting(1.0f);
    // The jump is left as a shared request, which the driving kit reads and clears through
    // GameControl.
    GameControl::jump = true;
  } else if (VirtualInput::GetButtonDown("ShowShootingMode")) {
    // ShowShootingMode sets actionInProcess again itself: false on the way in, true on the way
    // out. The pause begun here therefore lasts only when leaving the mode.
    BeginAction();
    ShowShootingMode();
  } else if (VirtualInput::GetButtonDown("SwitchWeapon")) {
    SwitchWeapon();
    if (weaponCounter != WeaponSlot::kBazooka) anim->SetBool("MiniGunFire", false);
  }
}

// In shooting mode CheckIsShooting sets the timer that lifts this pause. Outside it no timer is
// set and the flag may stay up, which has no effect because Update reads it only in shooting mode.
void PlayerController::BeginAction() {
  actionInProcess = true;
  bodyEffect = false;
}

void PlayerController::MeleeAttack(const char* trigger, Ref<GameObject> collider, float shootingPause,
                                   float colliderTime) {
  // The two times run separately: a punch rests the aim for 1 second and keeps its collider for 2,
  // a kick for 2 and 3.
  BeginAction();
  CheckIsShooting(shootingPause);
  Invoke("DisableCollider", colliderTime);
  collider->SetActive(true);
  anim->SetTrigger(trigger);
}

bool PlayerController::MeleeLayerIn(const char* state) const {
  return anim->GetCurrentAnimatorStateInfo(kMeleeLayer).IsName(state);
}

void PlayerController::SetShootingLayerWeight(float weight) { anim->SetLayerWeight(kShootingLayer, weight); }

void PlayerController::CheckIsShooting(float delay) {
  // Outside shooting mode the layer weight is already 0, and a scheduled reset would wrongly raise
  // it to 1.
  if (!shootModeStatus) return;
  SetShootingLayerWeight(0.0f);
  Invoke("ResetLayerWeight", delay);
}

void PlayerController::ResetLayerWeight() {
  SetShootingLayerWeight(1.0f);
  actionInProcess = false;
  bodyEffect = true;
}

// Closes both colliders, whichever attack set the timer.
void PlayerController::DisableCollider() {
  Show(kickCollider, false);
  Show(punchCollider, false);
}

void PlayerController::SwipeCamera() {
  float y = VirtualInput::GetAxis("Camera Y");
  // With orbitY 10, a swipe of 2 and touchSmoothing 5, tempY is 0; a lerp step of 0.1 then moves
  // orbitY to 9. Only orbitY is clamped, and tempY is derived from it afresh each frame, so
  // swiping on at a limit stores up no excess to swipe back.
  tempY = orbitY - y * touchSmoothing;
  orbitY = Mathf::Clamp(Mathf::Lerp(orbitY, tempY, lerpSmoothing * Time::deltaTime()), minOrbitY, maxOrbitY);
  // Only the pitch is replaced; yaw and roll are written back as they were read.
  Vector3 own = dummyUperRotation->eulerAngles();
  dummyUperRotation->SetEulerAngles({orbitY, own.y, own.z});
}

void PlayerController::AimUpperBody() {
  // Without both flags the torso keeps the pose its animation gave it.
  if (!bodyEffect || !firing) return;
  float cameraPitch = playerCam->transform()->eulerAngles().x;
  // The yaw is the aim rotation's raw quaternion y, as the aim has always read it.
  float yaw = dummyUperRotation->rotation().y;
  // Chooses the axis that takes the camera's pitch, to suit how the torso bone is oriented: a
  // pitch of 20 becomes x = 20 here, or z = -20 in the other case. The remaining axis keeps its
  // configured value.
  if (rotateUpperBody)
    uperBodyRotation = {cameraPitch, yaw, uperBodyRotation.z};
  else
    uperBodyRotation = {uperBodyRotation.x, yaw, -cameraPitch};
  playerUperBody->SetLocalEulerAngles(uperBodyRotation);
}

void PlayerController::OnTriggerEnter(Collider* other) {
  // While he is inside such a trigger, Update and the mode changes keep the flight button hidden.
  if (other->gameObject()->CompareTag("CubeForWingOn")) isWingOn = true;
}

void PlayerController::OnTriggerExit(Collider* other) {
  if (other->gameObject()->CompareTag("CubeForWingOn")) isWingOn = false;
}

void PlayerController::InstantiateCash(Transform* civilianPos) {
  Instantiate(cashCivilian.get(), civilianPos->position(), civilianPos->rotation());
}

void PlayerController::ResetCam() { playerCam->target = mainCharacter; }

void PlayerController::PlayMeleeAttackSound() { myAudio->PlayOneShot(meleeAttackSwap); }

// --- shooting ---

void PlayerController::ShowShootingMode() {
  // One toggle serves both directions. Leaving without the jetpack brings back the melee buttons;
  // leaving with it out returns to the fly camera and the up and down buttons, unless isManFLy
  // says they are already in use.
  if (shootModeStatus) {
    Debug::Log("Shooting Mode Off");
    if (!(jetPack && jetPack->activeSelf())) {
      Debug::Log("Shooting Controls Off");
      Show(shootingControls, false);
      Show(btnkick, true);
      Show(btnPunch, true);
      Show(btnJumpRole, true);
      Show(btnFlyControl, !isWingOn);
    } else if (!isManFLy) {
      FlightCamera(true);
      Show(btnFlyup, true);
      Show(btnFlyDown, true);
      Show(shootingControls, false);
      Show(btnkick, false);
      Show(btnPunch, false);
      Show(btnJumpRole, false);
      Show(btnFlyControl, false);
      isManFLy = true;
    }
    shootModeStatus = false;
    AimCamera(false);
    anim->SetBool("ShootingMode", false);
    // shootModeStatus is already false, so Update no longer writes this weight and the 0 stays.
    SetShootingLayerWeight(0.0f);
    actionInProcess = true;
    ActivateWeapon(false);
    return;
  }
  Debug::Log("Shooting Mode");
  shootModeStatus = true;
  AimCamera(true);
  Show(shootingControls, true);
  Show(btnkick, false);
  Show(btnPunch, false);
  Show(btnJumpRole, false);
  Show(btnFlyControl, false);
  SetShootingLayerWeight(1.0f);
  anim->SetBool("ShootingMode", true);
  // Aiming needs the hero camera, so the fly camera and its buttons step back while the pack stays
  // out. Clearing isManFLy is what lets the leaving branch above restore them.
  if (jetPack && jetPack->activeSelf() && isManFLy) {
    FlightCamera(false);
    Show(btnFlyup, false);
    Show(btnFlyDown, false);
    isManFLy = false;
  }
  actionInProcess = false;
  ActivateWeapon(true);
}

// Shots go through the middle of the screen: the camera moves over his shoulder to show it.
void PlayerController::AimCamera(bool on) {
  if (playerCam) playerCam->aiming = on;
}

// temp is a position in the owned list and weaponCounter the weapon number found there. With owned
// {0, 2, 5} and temp 0, presses give 2, then 5, and the third runs past the end and sets weapon 0
// directly.
void PlayerController::SwitchWeapon() {
  const std::vector<int>& owned = DataHolderScript::Instance()->weaonHolder;
  ++temp;
  if (temp < static_cast<int>(owned.size())) {
    weaponCounter = owned[static_cast<size_t>(temp)];
    if (weaponCounter < WeaponSlot::kBazooka) ActivateWeapon(true);
  } else {
    weaponCounter = 0;
    temp = 0;
    ActivateWeapon(true);
  }
  // The bazooka is taken without a clip or sound rate, so the last gun's values stay in place;
  // HandleFire plays no bullet sound for it.
  if (weaponCounter == WeaponSlot::kBazooka) bazookaWeapon(true);
}

void PlayerController::ActivateWeapon(bool show) { TakeWeapon(show, true); }

void PlayerController::bazookaWeapon(bool show) { TakeWeapon(show, false); }

void PlayerController::TakeWeapon(bool show, bool allStats) {
  // With show false this is all that happens: activeWeapon still points to the hidden weapon,
  // which is why WeaponInHand also tests that it is active.
  if (activeWeapon) activeWeapon->gameObject()->SetActive(false);
  if (!show) return;
  // A number without an entry leaves him empty-handed instead of reading outside the list. The
  // rates and particles keep their former values.
  if (weaponCounter < 0 || weaponCounter >= static_cast<int>(weaponsList.size())) {
    Debug::LogWarning("the hero has no weapon " + std::to_string(weaponCounter) + " in his list of " +
                      std::to_string(weaponsList.size()));
    activeWeapon = nullptr;
    return;
  }
  activeWeapon = weaponsList[static_cast<size_t>(weaponCounter)];
  activeWeapon->gameObject()->SetActive(true);
  // A gun carries its shells' particles as child 0 and its muzzle flash as child 1.
  auto particlesOf = [&](int child) -> ParticleSystem* {
    return activeWeapon->childCount() > child ? activeWeapon->GetChild(child)->GetComponent<ParticleSystem>() : nullptr;
  };
  // Both are replaced at each change, with null for a missing child, so the former gun's particles
  // are not played for this one.
  bulletShellsParticle = particlesOf(0);
  muzzleParticle = particlesOf(1);
  auto* stats = activeWeapon->GetComponent<WeaponStats>();
  // A weapon without stats fires at the rate of the one before it.
  if (!stats) return;
  fireRate = stats->fireRate;
  if (!allStats) return;
  bulletsClip = stats->bulletSFX;
  soundRate = stats->soundRate;
}

void PlayerController::StopGatling() {
  anim->SetBool("MiniGunFire", false);
  StopFireEffects();
}

void PlayerController::HandleFire() {
  if (!anim) return;
  if (!enableShooting) {
    // Releases the virtual button too, so a finger held down while shooting is disabled does not
    // go on firing once it is enabled.
    VirtualInput::SetButtonUp("FireBullet");
    StopFireEffects();
    anim->SetBool("Fire", false);
    anim->SetBool("MiniGunFire", false);
    firing = false;
    return;
  }
  if (VirtualInput::GetButton("FireBullet")) {
    anim->SetBool("MiniGunFire", weaponCounter == WeaponSlot::kMinigun);
    if (weaponCounter != WeaponSlot::kMinigun) anim->SetBool("Fire", true);
    firing = true;
    // Shots come two fire rates apart: the wait starts from the time of the shot plus one rate.
    bool due = Time::time() > nextFireTime + fireRate;
    // With fireRate 0.1, a shot at 5.0 stores 5.1 and the next is due after 5.2.
    if (weaponCounter < WeaponSlot::kBazooka) {
      if (due) {
        nextFireTime = Time::time() + fireRate;
        PlayFireEffects();
        RaycastBullet();
      }
      // Called on each held frame, not just on shots, because the sound keeps its own clock.
      PlayBulletAudio();
    } else if (due) {
      // Set now and not at the launch, which FireMissile delays, so the spacing is counted from
      // the moment the shot was accepted.
      nextFireTime = Time::time() + fireRate;
      StartCoroutine(FireMissile());
    }
  } else if (anim->GetBool("Fire")) {
    StopFireEffects();
    anim->SetBool("Fire", false);
    anim->SetBool("MiniGunFire", false);
    firing = false;
  }
}

bool PlayerController::WeaponInHand() const { return activeWeapon && activeWeapon->gameObject()->activeInHierarchy(); }

Routine PlayerController::FireMissile() {
  co_await WaitForSeconds{0.3f};
  Ref<GameObject> made = Instantiate(missile.get(), missleSpawnPoint->position(), missleSpawnPoint->rotation());
  // This field holds just the latest missile; the local handle is what MissileFlash receives for
  // the clean-up.
  spawnedMissile = made;
  // The push runs against the missile's forward axis, so a positive missileSpeedAdjustment sends
  // it out along its own back direction.
  if (auto* body = made ? made->GetComponent<Rigidbody>() : nullptr)
    body->AddForce(-made->transform()->forward() * missileSpeedAdjustment, ForceMode::Impulse);
  Ref<GameObject> flash;
  // Looked up after the wait, so the flash belongs to the weapon held at launch, which may differ
  // from the one held at the press.
  if (auto* stats = activeWeapon ? activeWeapon->GetComponent<WeaponStats>() : nullptr) flash = stats->bzookaFlesh;
  if (flash) flash->SetActive(true);
  StartCoroutine(MissileFlash(flash, made));
  // The target is found by a ray from the camera at launch, independent of where the visible
  // missile flies.
  RaycastBulletBazooka();
}

// Each shot's flash goes out and its own missile is removed, whatever was fired after it.
Routine PlayerController::MissileFlash(Ref<GameObject> flash, Ref<GameObject> made) {
  co_await WaitForSeconds{0.3f};
  // Both handles are tested after their waits, since either object may be gone by then. The
  // missile goes 1.3 seconds after launch: 0.3 for the flash and 1 more.
  if (flash) flash->SetActive(false);
  co_await WaitForSeconds{1.0f};
  if (made) Object::Destroy(made.get());
}

void PlayerController::PlayFireEffects() {
  if (!WeaponInHand()) return;
  if (muzzleParticle) muzzleParticle->Play();
  if (bulletShellsParticle) bulletShellsParticle->Play();
}

// Does not ask for a weapon in hand, unlike PlayFireEffects, so the particles of a weapon just put
// away are stopped as well.
void PlayerController::StopFireEffects() {
  if (muzzleParticle) muzzleParticle->Stop();
  if (bulletShellsParticle) bulletShellsParticle->Stop();
}

void PlayerController::PlayBulletAudio() {
  // Spaced like the shots: with soundRate 0.1, a sound at 5.0 allows the next after 5.2. The clock
  // moves on even when there is no clip to play.
  if (Time::time() <= nextSoundTime + soundRate) return;
  nextSoundTime = Time::time() + soundRate;
  if (bulletsClip && WeaponInHand()) myAudio->PlayOneShot(bulletsClip);
}

void PlayerController::RaycastBullet() {
  Transform* eye = playerCam->transform();
  RaycastHit hit;
  // The ray starts at the camera, not at the muzzle. A miss ends here, with neither damage nor
  // surface effect.
  if (!CastShot(eye->position(), eye->forward(), gameObject(), hit)) return;
  GameObject* target = hit.collider->gameObject();
  // Applied before the layer is looked at, so the layer decides only which effect appears.
  // bulletDamage is a field of the hero that TakeWeapon does not change.
  ApplyShot(ShotKind::Gun, target, bulletDamage);
  // Surfaces answer with their dust, splinters or sparks.
  switch (target->layer()) {
    case GameLayer::kDirt: SpawnImpact(ps_Dirt.get(), hit.point); break;
    case GameLayer::kWood: SpawnImpact(ps_Wood.get(), hit.point); break;
    case GameLayer::kMetal: SpawnImpact(ps_Metal.get(), hit.point); break;
    case GameLayer::kConcrete: SpawnImpact(ps_Concrete.get(), hit.point); break;
    default: break;
  }
}

// The same camera ray as the guns use, but reported as a bazooka shot and without a surface
// effect.
void PlayerController::RaycastBulletBazooka() {
  Transform* eye = playerCam->transform();
  RaycastHit hit;
  if (CastShot(eye->position(), eye->forward(), gameObject(), hit))
    ApplyShot(ShotKind::Bazooka, hit.collider->gameObject(), bulletDamage);
}

// --- flight ---

PlayerFlyControlScriptX* PlayerController::flyScript() const { return GetComponent<PlayerFlyControlScriptX>(); }

void PlayerController::FlightCamera(bool on) {
  GameManager* game = GameManager::Instance();
  GameObject* camera = game ? game->CameraScript.get() : nullptr;
  if (!camera) return;
  // One follow at a time: the hero camera stands down before the fly camera takes its target.
  auto* heroCamera = camera->GetComponent<HeroCamera>();
  auto* flyCamera = camera->GetComponent<FlyCameraSmoothFollow>();
  if (heroCamera && on) heroCamera->SetEnabled(false);
  if (flyCamera) flyCamera->SetEnabled(on);
  // On the way back the order turns round: the fly camera is already off when the hero camera
  // returns.
  if (heroCamera && !on) heroCamera->SetEnabled(true);
}

void PlayerController::showFlyingControl() {
  // The fly script is optional here; without it the camera, pack and buttons still change.
  if (PlayerFlyControlScriptX* fly = flyScript()) {
    fly->m_IsGrounded = false;
    fly->submerged = true;
  }
  FlightCamera(true);
  Show(jetPack, true);
  Show(btnkick, false);
  Show(btnPunch, false);
  Show(btnJumpRole, false);
  Show(btnFlyup, true);
  Show(btnFlyDown, true);
  Show(btnFlyControl, false);
  isManFLy = true;
}

void PlayerController::hideFlyingControl() {
  if (PlayerFlyControlScriptX* fly = flyScript()) {
    fly->m_IsGrounded = true;
    fly->submerged = false;
    // Clears the up and down requests, so a button held as flight ends does not carry over into
    // the next flight.
    fly->isDownDumy = false;
    fly->isFlyDumy = false;
  }
  FlightCamera(false);
  // Raises the animator flag while the pack is still visible; the pack is hidden afterwards, on
  // one of the two paths below.
  SetJetPackOff(true);
  Show(btnkick, true);
  Show(btnPunch, true);
  Show(btnJumpRole, true);
  Show(btnHostler, true);
  Show(btnFlyup, false);
  Show(btnFlyDown, false);
  Show(btnFlyControl, !isWingOn);
  // The delayed stow is a coroutine and needs an active hero to run on.
  if (gameObject()->activeInHierarchy()) {
    StartCoroutine(StowJetPack());
  } else {
    // He is being taken out of the world (boarding): nothing waits for him to come back.
    Show(jetPack, false);
    SetJetPackOff(false);
  }
}

void PlayerController::SetJetPackOff(bool off) {
  if (!jetPack) return;
  if (auto* jetPackAnim = jetPack->GetComponent<Animator>()) jetPackAnim->SetBool("jetPackOff", off);
}

// The flames go out first; the pack itself goes a moment later.
Routine PlayerController::StowJetPack() {
  co_await WaitForSeconds{kJetPackStowSeconds};
  Show(jetPack, false);
  // Lowered again so that the next flight does not begin with the flag still up.
  SetJetPackOff(false);
}

// Changes only the pack and the up and down buttons. The camera and isManFLy stay as they are, so
// EndFlight cannot go by isManFLy alone.
void PlayerController::ShowKeyFlight(bool on) {
  Show(jetPack, on);
  Show(btnFlyup, on);
  Show(btnFlyDown, on);
}

void PlayerController::EndFlight() {
  PlayerFlyControlScriptX* fly = flyScript();
  bool inFlight = fly && fly->flying == 1;
  // Flight counts as on if the script reports it or the pack is out; with neither, the call
  // changes nothing, so callers need not check first.
  if (!inFlight && !(jetPack && jetPack->activeSelf())) return;
  if (isManFLy) hideFlyingControl();
  if (fly) fly->Land();
  // hideFlyingControl leaves the pack out for kJetPackStowSeconds on an active hero; here it goes
  // at once.
  Show(jetPack, false);
  Show(btnFlyup, false);
  Show(btnFlyDown, false);
}

// Passes the wish on to the fly script; a hero without one ignores it.
void PlayerController::upFlyTrue(bool toSet) {
  if (PlayerFlyControlScriptX* fly = flyScript()) fly->isFlyDumy = toSet;
}

void PlayerController::downFlyTrue(bool toSet) {
  if (PlayerFlyControlScriptX* fly = flyScript()) fly->isDownDumy = toSet;
}

// The pointer is static and would otherwise still name the previous world's hero.
void PlayerController::ResetClassValues() { instance = nullptr; }

}  // namespace gc
