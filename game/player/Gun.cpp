/*
 * Fires on a timer while the shared isFire flag is up: Update checks flag and clock, and Shoot
 * spawns the bullet, names its shooter, shows the flash and plays the sound. The flag is static,
 * so one button drives the enabled guns together, while nextFireTime belongs to each gun.
 */
#include "game/player/Gun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "game/combat/BulletScript.h"

namespace gc {

GC_REFLECT(Gun, Script) {
  type.Field("fireGunRate", &Gun::fireGunRate)
      .Field("bullet", &Gun::bullet)
      .Field("BulletsParent", &Gun::BulletsParent)
      .Field("muzzzleFlash", &Gun::muzzzleFlash)
      .Field("InstantiatePoint", &Gun::InstantiatePoint)
      .Field("GatlingGunRoller", &Gun::GatlingGunRoller)
      .Field("bulletShootSound", &Gun::bulletShootSound)
      .Field("BulletPrefab", &Gun::BulletPrefab)
      .Field("nextFireTime", &Gun::nextFireTime)
      .Method("MuzzleFlashOff", &Gun::MuzzleFlashOff);
}

void Gun::Start() {
  // Drops a press left over from before this gun started.
  isFire = false;
  isFireHelicopter = false;
}

void Gun::Update() {
  if (!isFire || Time::time() <= nextFireTime) return;
  // With a rate of 0.2, a shot at 5.0 allows the next after 5.2.
  nextFireTime = Time::time() + fireGunRate;
  Shoot();
}

void Gun::Shoot() {
  BulletPrefab = Instantiate(bullet.get(), InstantiatePoint->position(), InstantiatePoint->rotation(),
                             BulletsParent ? BulletsParent->transform() : nullptr);
  // The bullet passes through the vehicle that fired it.
  if (auto* script = BulletPrefab ? BulletPrefab->GetComponent<BulletScript>() : nullptr)
    script->shooter = transform()->root()->gameObject();
  muzzzleFlash->SetActive(true);
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(bulletShootSound);
  Invoke("MuzzleFlashOff", 0.5f);
}

void Gun::MuzzleFlashOff() { muzzzleFlash->SetActive(false); }

void Gun::ResetClassValues() { isFire = isFireHelicopter = false; }

}  // namespace gc
