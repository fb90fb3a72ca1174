/*
 * Runs the strike as a chain of timed calls: DoAirStrike moves this object to the spot and
 * schedules SpawnMissile, which schedules DetectPlayerInRange, which may end in ThrowAndBurn. The
 * object's own position carries the spot from one step to the next, so nothing else should move it
 * in between. The steps are scheduled by the same names that are registered as methods below, so a
 * rename has to change both.
 */
#include "game/actors/AirStrike.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "game/actors/ExplosionSteps.h"

namespace gc {

GC_REFLECT(AirStrike, Script) {
  type.Field("missile", &AirStrike::missile)
      .Field("missileSpawner", &AirStrike::missileSpawner)
      .Field("playerOffset", &AirStrike::playerOffset)
      .Field("maxRange", &AirStrike::maxRange)
      .Range(0, 1000, "m")
      .Field("powerOfExplosion", &AirStrike::powerOfExplosion)
      .Field("explotionRadius", &AirStrike::explotionRadius)
      .Range(0, 1000, "m")
      .Field("forceUpLiftValue", &AirStrike::forceUpLiftValue)
      .Field("mask", &AirStrike::mask)
      .Field("blast", &AirStrike::blast)
      .State("dead", &AirStrike::dead)
      .State("target", &AirStrike::target)
      .State("hitPlayer", &AirStrike::hitPlayer)
      .Method("setTarget", &AirStrike::setTarget)
      .Method("DoAirStrike", &AirStrike::DoAirStrike)
      .Method("SpawnMissile", &AirStrike::SpawnMissile)
      .Method("DetectPlayerInRange", &AirStrike::DetectPlayerInRange);
}

void AirStrike::OnEnable() { InvokeRepeating("DoAirStrike", kFirstStrikeSeconds, kStrikePeriod); }

void AirStrike::OnDisable() {
  // Drops the pending missile and check along with the repeating call; enabling the object again
  // starts over with the full first delay.
  CancelInvoke();
  ShowMarker(false);
}

GameObject* AirStrike::marker() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

void AirStrike::ShowMarker(bool shown) {
  GameObject* m = marker();
  if (!m) return;
  m->SetActive(shown);
  if (auto* animation = shown ? m->GetComponent<Animation>() : nullptr) animation->Play();
}

void AirStrike::DoAirStrike() {
  if (!target) return;  // nobody to strike at yet
  // The random scale stretches a random point of the unit sphere, so it is no minimum distance:
  // the point (0.5, 0.2, 0.25) scaled by 8 lands 4 and 2 metres off in x and z. Height is dropped
  // below.
  Vector3 spot = target->position() + Random::insideUnitSphere() * Random::Range(kMinDistance, kMaxDistance);
  transform()->SetPosition({spot.x, 0.0f, spot.z});
  ShowMarker(true);
  // The drop comes 3 s after the mark and the check 0.5 s later, 3.5 s in all. That is under the 5
  // s period, so the check still searches around this spot and not the next one.
  Invoke("SpawnMissile", kMarkedSeconds);
}

void AirStrike::SpawnMissile() {
  hitPlayer = false;
  if (missile && missileSpawner) Instantiate(missile.get(), missileSpawner->position(), missileSpawner->rotation());
  ShowMarker(false);
  Invoke("DetectPlayerInRange", kCheckSeconds);
}

void AirStrike::DetectPlayerInRange() {
  if (!target) return;
  // The default mask of -1 becomes a value with every bit set, so it covers all layers.
  std::vector<Collider*> near = Physics::OverlapSphere(transform()->position(), maxRange, static_cast<uint32_t>(mask));
  if (near.empty() || !near.front()->gameObject()->CompareTag("Player") || hitPlayer) return;
  hitPlayer = true;
  // Nothing here clears dead, so the hero is thrown at most once, even if the object is disabled
  // and enabled again.
  if (dead) return;
  dead = true;
  ThrowAndBurn(target.get());
  CancelInvoke();
}

void AirStrike::ThrowAndBurn(Transform* hero) {
  if (auto* body = hero->GetComponent<Rigidbody>()) {
    // The mass is set first, so that the throw acts on the heavier or lighter body this makes of
    // him.
    body->SetMass(kVictimMass);
    ThrowFrom(*body, powerOfExplosion, hero->position(), explotionRadius, forceUpLiftValue);
  }
  Blacken(hero->gameObject(), false);
  if (auto* sound = hero->GetComponent<AudioSource>()) sound->SetEnabled(false);
  SpawnEffect(blast.get(), hero->position(), hero->rotation());
}

}  // namespace gc
