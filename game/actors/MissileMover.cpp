/*
 * Launches a missile and settles its one impact. Start gives the push and sets the latest moment
 * of removal; the first collision then deals damage by the tag of what was hit, leaves the effect
 * and removes the missile. The exploded_ flag keeps later contacts from repeating any of this.
 */
#include "game/actors/MissileMover.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/ExplosionSteps.h"
#include "game/combat/DamageTargets.h"
#include "game/session/GameLayers.h"

namespace gc {

GC_REFLECT(MissileMover, Script) {
  type.Field("Lifetime", &MissileMover::Lifetime)
      .Range(0, 600, "s")
      .Field("Speed", &MissileMover::Speed)
      .Field("damage", &MissileMover::damage)
      .Field("collisionEffect", &MissileMover::collisionEffect)
      .Field("missileSound", &MissileMover::missileSound)
      .Field("callOnce", &MissileMover::callOnce);
}

namespace {

// The component the tag promises, or a line in the log saying that what was hit lacks it.
template <class T>
T* Expect(GameObject* hit, const char* tag, const char* what) {
  // Searches upwards from the object, so a collider on a child part still finds the component on
  // its parent.
  T* found = hit->GetComponentInParent<T>();
  if (!found) Debug::Log("Missile hit \"" + hit->path() + "\" tagged \"" + tag + "\" with no " + what + ": no damage");
  return found;
}

}  // namespace

void MissileMover::Start() {
  Object::Destroy(gameObject(), static_cast<float>(Lifetime));
  if (auto* body = GetComponent<Rigidbody>()) body->AddForce(transform()->forward() * Speed, ForceMode::Impulse);
  if (auto* source = GetComponent<AudioSource>(); source && missileSound) source->PlayOneShot(missileSound);
}

void MissileMover::OnCollisionEnter(const Collision& collision) {
  if (exploded_) return;
  // Set before Strike, so a contact reported while the damage is being dealt finds the missile
  // already spent.
  exploded_ = true;
  Strike(collision);
  // A collision can come without contact points; the missile's own position then stands in.
  Vector3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
  SpawnEffect(collisionEffect.get(), at, transform()->rotation());
  Object::Destroy(gameObject());
}

// The tag is read from the collision's object, while the damage search for vehicles and tanks
// starts at the collider actually touched, which is also passed on as the part hit. Other tags
// take no damage.
void MissileMover::Strike(const Collision& collision) {
  GameObject* other = collision.gameObject;
  GameObject* hit = collision.collider ? collision.collider->gameObject() : other;
  if (!other || !hit) return;
  if (other->CompareTag(kFleshTag)) {
    if (auto* charge = Expect<ChargeTarget>(other, kFleshTag, "charge")) charge->DisableTNT();
  } else if (other->CompareTag(kVehicleTag)) {
    if (auto* car = Expect<BlastTarget>(hit, kVehicleTag, "Blast")) car->GetDamage(kHitDamage, hit);
  } else if (other->CompareTag(kStaticTankTag)) {
    if (auto* tank = Expect<Blast2Target>(hit, kStaticTankTag, "Blast2")) tank->GetDamage(kHitDamage, hit);
  }
}

}  // namespace gc
