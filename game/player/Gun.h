#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// A vehicle gun: while the vehicle's fire button is held it fires a bullet every `fireGunRate`
// seconds from its muzzle, with a short flash and a shot sound.
class Gun : public Script {
 public:
  // The vehicle fire button is held (set by the button's press and release).
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline bool isFire = false;
  static inline bool isFireHelicopter = false;

  float fireGunRate = 10.0f;
  Ref<GameObject> bullet;
  Ref<GameObject> BulletsParent;
  Ref<GameObject> muzzzleFlash;
  Ref<Transform> InstantiatePoint;
  Ref<GameObject> GatlingGunRoller;
  ClipPtr bulletShootSound;
  Ref<GameObject> BulletPrefab;
  float nextFireTime = 0.0f;

  void Start() override;
  void Update() override;
  void MuzzleFlashOff();

 private:
  void Shoot();
};

}  // namespace gc
