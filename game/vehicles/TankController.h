#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/session/VehicleSeat.h"

namespace gc {

class AudioSource;
class Material;
class Rigidbody;
class WheelCollider;

// Drives the tank the hero has boarded. The steering buttons turn the whole tank about its up
// axis, standing or moving (so it turns in place); throttle and reverse drive every wheel
// collider with the same torque, and the track material's texture scrolls with the drive. The
// fire button sends a missile from the barrel's muzzle at most once every two firing periods,
// pushed on by the tank's own speed, and shakes the camera. A car the tank runs into is wrecked.
class TankController : public Script, public VehicleSeat {
 public:
  // --- scene configuration ---
  std::vector<Ref<WheelCollider>> tankWheels;
  Ref<Transform> mainCam;
  Ref<Transform> missleSpawnPoint;
  float missileRate = 2.0f;    // seconds
  float rotationSpeed = 1.0f;  // degrees of yaw per physics step
  float moveSpeed = 500.0f;    // N·m per wheel forward
  Ref<GameObject> missile;
  float missileSpeedAdjustment = 1.0f;
  std::shared_ptr<Material> tankTrack;

  // --- state ---
  Ref<Rigidbody> rb;
  bool throttle = false, reverse = false, steerRight = false, steerLeft = false;
  Ref<GameObject> spawnedMissile;
  float nextFireTime = 0.0f;
  Ref<AudioSource> myAudio;
  float temp = 0.0f;  // the track texture's offset
  int multiplier = 1;

  static float ClampAngle(float angle);

  // The controller, its engine sound and its sound pitch follow the hero in and out.
  void SetBoarded(bool boarded) override;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Fire();
  void Steer();
  void Drive(float dt);
};

}  // namespace gc
