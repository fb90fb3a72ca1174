/*
 * Alternates a gunman's bursts of fire with drawn actions until he dies. Update is the gate: game
 * over, death, a missing target or too great a distance each end the frame before Fire.
 * StartAnimation opens a burst and may schedule one action; BeginAction closes the burst and, for
 * most actions, schedules the next StartAnimation. The flag triggerAnime is the other way into a
 * burst: StopFiring and TriggerAnim raise it, and the next Update with the hero in range consumes
 * it. Die cancels the scheduled steps, and dead blocks whatever still arrives.
 */
#include "game/actors/EnemyFireGrounded1.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/components/CharacterModel.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Slider.h"
#include "game/actors/EnemyKill.h"
#include "game/combat/ShotRay.h"
#include "game/player/PlayerController.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(EnemyFireGrounded1, Script) {
  type.Field("bullet", &EnemyFireGrounded1::bullet)
      .Field("bulletSpawnLocation", &EnemyFireGrounded1::bulletSpawnLocation)
      .Field("fireRate", &EnemyFireGrounded1::fireRate)
      .Range(0, 60, "s")
      .Field("fireRateSound", &EnemyFireGrounded1::fireRateSound)
      .Range(0, 60, "s")
      .Field("gunSound", &EnemyFireGrounded1::gunSound)
      .Field("maxRange", &EnemyFireGrounded1::maxRange)
      .Range(0, 1.0e8, "m^2")
      .Field("damageValue", &EnemyFireGrounded1::damageValue)
      .Field("target", &EnemyFireGrounded1::target)
      .Field("enemyHealth", &EnemyFireGrounded1::enemyHealth)
      .Field("mainCanvas", &EnemyFireGrounded1::mainCanvas)
      .Field("Slider", &EnemyFireGrounded1::Slider)
      .Field("blast", &EnemyFireGrounded1::blast)
      .Field("animLength", &EnemyFireGrounded1::animLength)
      .Range(0, 1000, "")
      .Field("layerMask", &EnemyFireGrounded1::layerMask)
      .Field("reloadingTime", &EnemyFireGrounded1::reloadingTime)
      .Range(0, 60, "s")
      .Field("hideTime", &EnemyFireGrounded1::hideTime)
      .Range(0, 60, "s")
      .Field("walkTime", &EnemyFireGrounded1::walkTime)
      .Range(0, 60, "s")
      .Field("detectionPt", &EnemyFireGrounded1::detectionPt)
      .Field("l_M", &EnemyFireGrounded1::l_M)
      .Field("reLoad", &EnemyFireGrounded1::reLoad)
      .Field("hide", &EnemyFireGrounded1::hide)
      .Field("walk", &EnemyFireGrounded1::walk)
      .State("startFire", &EnemyFireGrounded1::startFire)
      .State("nextFireTime", &EnemyFireGrounded1::nextFireTime)
      .State("nextFireTimeSound", &EnemyFireGrounded1::nextFireTimeSound)
      .State("playerPos", &EnemyFireGrounded1::playerPos)
      .State("isInRange", &EnemyFireGrounded1::isInRange)
      .State("dead", &EnemyFireGrounded1::dead)
      .Field("triggerAnime", &EnemyFireGrounded1::triggerAnime)
      .State("randomAnim", &EnemyFireGrounded1::randomAnim)
      .Field("hitting_Objects", &EnemyFireGrounded1::hitting_Objects)
      .Field("raycasting", &EnemyFireGrounded1::raycasting)
      .Field("ragdollDummy", &EnemyFireGrounded1::ragdollDummy)
      .Method("ReduceEnemy", &EnemyFireGrounded1::ReduceEnemy)
      .Method("StartAnimation", &EnemyFireGrounded1::StartAnimation)
      .Method("Reloading", &EnemyFireGrounded1::Reloading)
      .Method("Hide", &EnemyFireGrounded1::Hide)
      .Method("Walk", &EnemyFireGrounded1::Walk)
      .Method("StopAnimation1", &EnemyFireGrounded1::StopAnimation1)
      .Method("TriggerAnim", &EnemyFireGrounded1::TriggerAnim)
      .Method("DisableComplete", &EnemyFireGrounded1::DisableComplete);
}

namespace {

// The bools of the actions; a new burst clears whichever is on.
constexpr const char* kActionFlags[] = {"Reload", "Hide", "Walk", "Look"};
// The timed steps of one cycle; a new cycle cancels those of the one before.
constexpr const char* kCycleSteps[] = {"StartAnimation", "Reloading", "Hide", "Walk", "StopAnimation1", "TriggerAnim"};

// Without a manager the game counts as still running.
bool GameIsOver() {
  GameManager* manager = GameManager::Instance();
  return manager && manager->gameOver;
}

// Drops pitch and roll and keeps the heading: angles of (20, 90, 5) become (0, 90, 0).
Quaternion YawOnly(const Transform* t) { return Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f); }

}  // namespace

void EnemyFireGrounded1::Start() {
  audioSource = GetComponent<AudioSource>();
  anime = GetComponent<Animator>();
  myParent = transform()->parent();
  // The field names the layers to skip, while the ray wants those it may hit. The default 512 is
  // bit 9 alone, so its inverse hits every layer but 9.
  shotMask_ = ~static_cast<uint32_t>(layerMask);
  // A gunman copied in at play time (the respawned ones) has no scene to point him at the hero.
  if (!target)
    if (GameManager* manager = GameManager::Instance())
      if (GameObject* player = manager->activePlayer().get()) {
        auto* hero = player->GetComponent<PlayerController>();
        target = hero && hero->targetHitPoint ? hero->targetHitPoint.get() : player->transform();
      }
  if (Slider) Slider->SetValue(enemyHealth);
}

void EnemyFireGrounded1::Update() {
  if (GameIsOver()) {
    StopFiring();
    return;
  }
  if (dead) {
    // At 0.1 per second a source at full volume is down to about 0.4 when DisableComplete switches
    // him off after 6 s; the clamp keeps the volume from going below 0.
    if (audioSource)
      audioSource->SetVolume(std::max(0.0f, audioSource->volume() - kDeadFadePerSecond * Time::deltaTime()));
    return;
  }
  if (!target) return;
  playerPos = target->position() - transform()->position();
  // Both sides are squared, which saves a root: the default 900 means 30 m. A hero at an offset of
  // (18, 0, 24) gives exactly 900 and is still out of range.
  isInRange = playerPos.sqrMagnitude() < maxRange;
  if (!isInRange) {
    StopFiring();
    return;
  }
  StandUpright();
  if (startFire) Fire();
  if (triggerAnime) {
    triggerAnime = false;
    StartAnimation();
  }
}

void EnemyFireGrounded1::StandUpright() { transform()->SetRotation(YawOnly(transform())); }

// Raising triggerAnime here makes the first frame back in range open a new burst, with no timer
// needed.
void EnemyFireGrounded1::StopFiring() {
  startFire = false;
  if (anime) anime->SetBool("Shoot", false);
  triggerAnime = true;
}

void EnemyFireGrounded1::Fire() {
  if (bulletSpawnLocation) {
    // Levelled again on each firing frame, because FireShot leaves the muzzle pitched at the aim
    // point.
    bulletSpawnLocation->LookAt(target->position());
    bulletSpawnLocation->SetRotation(YawOnly(bulletSpawnLocation.get()));
  }
  float now = Time::time();
  // The period is counted twice, once in this test and once in the addition below. With fireRate
  // 0.5, a shot at 10.0 s stores 10.5, and the next must wait until the time has passed 11.0. The
  // sound keeps the same kind of clock with its own rate, so changing one rate does not shift the
  // other.
  if (now > nextFireTime + fireRate) {
    nextFireTime = now;
    FireShot();
    nextFireTime += fireRate;
  }
  if (now > nextFireTimeSound + fireRateSound) {
    nextFireTimeSound = now;
    PlayGunSound();
    nextFireTimeSound += fireRateSound;
  }
}

// The bullet flies level from the muzzle for the eye; the hit itself is the ray from the muzzle
// turned full onto the hero's aim point.
void EnemyFireGrounded1::FireShot() {
  if (!bulletSpawnLocation) return;
  if (bullet) Instantiate(bullet.get(), bulletSpawnLocation->position(), bulletSpawnLocation->rotation());
  bulletSpawnLocation->LookAt(target->position());
  // Whatever the ray meets first decides: if that is not tagged Player, the shot does no damage,
  // though the visible bullet has already been made.
  if (!CastShot(bulletSpawnLocation->position(), bulletSpawnLocation->forward(), gameObject(), hit, shotMask_)) return;
  if (!hit.collider->gameObject()->CompareTag("Player")) return;
  Debug::Log("ShootingNow");
  if (GameManager* manager = GameManager::Instance())
    manager->ReducePlayerHealth(static_cast<float>(damageValue), false);
}

void EnemyFireGrounded1::PlayGunSound() {
  if (audioSource && gunSound) audioSource->PlayOneShot(gunSound);
}

// One burst and, when the gunman has actions, the one that follows it.
void EnemyFireGrounded1::StartAnimation() {
  if (dead) return;
  // StopFiring leaves timers running, so a step scheduled before the hero left range could
  // otherwise cut into this new burst.
  for (const char* step : kCycleSteps) CancelInvoke(step);
  startFire = true;
  if (anime) {
    for (const char* flag : kActionFlags)
      if (anime->GetBool(flag)) anime->SetBool(flag, false);
    anime->SetBool("Shoot", true);
  }
  GunmanActions actions = Actions();
  // With no action to schedule, nothing ends the burst but StopFiring or death.
  if (!actions.reLoad && !actions.hide && !actions.walk) return;
  std::optional<int> drawn = actions.Draw(animLength);
  if (!drawn) return;  // no value in range names an action he has: he keeps firing
  randomAnim = *drawn;
  switch (randomAnim) {
    // With the default times, a burst opened at 0 s gives way to the reload at 2 s, and the reload
    // to a new burst at 4 s.
    case GunmanActions::kReload: Invoke("Reloading", reloadingTime); break;
    case GunmanActions::kHide: Invoke("Hide", hideTime); break;
    case GunmanActions::kWalk: ScheduleWalk(); break;
    default: break;
  }
}

// A step forward only where something lies ahead to walk up to; at a seat he looks round instead.
void EnemyFireGrounded1::ScheduleWalk() {
  // With no detection point, or nothing ahead of it, no step is scheduled and he goes on firing.
  if (!detectionPt) return;
  if (!Physics::Raycast(detectionPt->position(), detectionPt->forward(), hit_Detection, kWalkCheckLength)) return;
  if (hit_Detection.collider->gameObject()->CompareTag("Seat"))
    Invoke("StopAnimation1", kSeatLookDelay);
  else
    Invoke("Walk", walkTime);
}

// Clearing startFire is what stops the shots, since Update calls Fire only while it is set. A
// plays value of 0 schedules no follow-up and leaves that to the caller.
void EnemyFireGrounded1::BeginAction(const char* flag, float plays) {
  if (dead) return;
  startFire = false;
  if (anime) {
    anime->SetBool("Shoot", false);
    anime->SetBool(flag, true);
  }
  if (plays > 0.0f) Invoke("StartAnimation", plays);
}

void EnemyFireGrounded1::Reloading() { BeginAction("Reload", kReloadPlays); }
void EnemyFireGrounded1::Hide() { BeginAction("Hide", kHidePlays); }
void EnemyFireGrounded1::Walk() { BeginAction("Walk", kWalkPlays); }

void EnemyFireGrounded1::StopAnimation1() {
  BeginAction("Look", 0.0f);
  // Looking round ends through triggerAnime instead of a direct StartAnimation, so the next burst
  // waits for an Update that finds the hero in range. The check on dead is repeated because
  // BeginAction returns without telling whether it acted.
  if (!dead) Invoke("TriggerAnim", kLookPlays);
}

void EnemyFireGrounded1::TriggerAnim() { triggerAnime = true; }

void EnemyFireGrounded1::ReduceEnemy(float damage) {
  // Blows after death stop here, so Die runs once and the kill is counted once.
  if (dead) return;
  enemyHealth -= damage;
  if (Slider) Slider->SetValue(enemyHealth);
  if (enemyHealth <= 0.0f) Die();
}

// The limp body takes the gunman's place: his own figure, gun and bar go, and he is switched off
// once the body has lain its time.
void EnemyFireGrounded1::Die() {
  // Set before anything else, so that StartAnimation and BeginAction refuse to act from here on.
  dead = true;
  for (const char* step : kCycleSteps) CancelInvoke(step);
  startFire = false;
  if (anime) anime->SetTrigger("Dead");
  if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
  Vector3 at = transform()->position();
  Quaternion facing = transform()->rotation();
  if (ragdollDummy) {
    if (GameObject* body = Instantiate(ragdollDummy.get(), at, facing)) Object::Destroy(body, kRagdollLife);
    if (auto* figure = GetComponent<CharacterModel>()) figure->SetEnabled(false);
  }
  // Queued after the cycle steps are cancelled and not one of them. Its 6 s outlast the 5 s of the
  // limp body.
  if (anime) Invoke("DisableComplete", kDisableDelay);
  if (blast)
    if (GameObject* effect = Instantiate(blast.get(), at, facing)) Object::Destroy(effect, kBlastLife);
  CountEnemyKill();
}

void EnemyFireGrounded1::DisableComplete() { gameObject()->SetActive(false); }

}  // namespace gc
