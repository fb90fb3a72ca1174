/*
 * Turns the player's buttons into the tank's movement and fire. Update handles firing and the
 * wheel models once a frame, while FixedUpdate steers, sets the wheel torque and then scrolls the
 * track texture by the offset Drive has just worked out. SetBoarded switches this component and
 * its sounds together.
 */
#include "game/vehicles/TankController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/Instantiate.h"
#include "game/combat/DamageTargets.h"
#include "game/vehicles/ShakeObject.h"
#include "game/vehicles/TankSound.h"
#include "kits/driving/WheelPose.h"

namespace gc {
namespace {

constexpr float kRamDamage = 500.0f;  // wrecks any car at once
constexpr float kShotShakeSeconds = 0.2f;
constexpr float kShotShakeAmount = 0.15f;
// Used as a divisor, and its minus sign flips the drive: a moveSpeed of 500 gives about -333 in
// reverse.
constexpr float kReverseTorqueShare = -1.5f;  // reverse drives with moveSpeed / -1.5

}  // namespace

GC_REFLECT(TankController, Script) {
  type.Field("tankWheels", &TankController::tankWheels)
      .Field("mainCam", &TankController::mainCam)
      .Field("missleSpawnPoint", &TankController::missleSpawnPoint)
      .Field("missileRate", &TankController::missileRate)
      .Range(0.05f, 60.0f, "s")
      .Field("rotationSpeed", &TankController::rotationSpeed)
      .Range(0.0f, 10.0f, "degrees per step")
      .Field("moveSpeed", &TankController::moveSpeed)
      .Range(0.0f, 100000.0f, "N·m")
      .Field("missile", &TankController::missile)
      .Field("missileSpeedAdjustment", &TankController::missileSpeedAdjustment)
      .Field("tankTrack", &TankController::tankTrack)
      .State("throttle", &TankController::throttle)
      .State("reverse", &TankController::reverse)
      .State("steerRight", &TankController::steerRight)
      .State("steerLeft", &TankController::steerLeft)
      .State("spawnedMissile", &TankController::spawnedMissile)
      .State("nextFireTime", &TankController::nextFireTime)
      .State("temp", &TankController::temp)
      .State("multiplier", &TankController::multiplier);
}

// Drops the sign first, then maps anything above 270 to a negative angle: 300 gives -60, 200 stays
// 200 and -30 gives 30.
float TankController::ClampAngle(float angle) {
  float a = std::fabs(angle);
  return a > 270.0f ? a - 360.0f : a;
}

void TankController::Awake() {
  rb = GetComponent<Rigidbody>();
  myAudio = GetComponent<AudioSource>();
}

void TankController::SetBoarded(bool boarded) {
  SetEnabled(boarded);
  if (myAudio) {
    myAudio->SetEnabled(boarded);
    // A sound already playing is left to run on, so it does not start over.
    if (boarded && !myAudio->isPlaying()) myAudio->Play();
  }
  if (auto* sound = GetComponent<TankSound>()) sound->SetEnabled(boarded);
  // A parked tank holds still: no torque left on its wheels.
  if (!boarded)
    for (auto& wheel : tankWheels)
      if (wheel) wheel->SetMotorTorque(0.0f);
}

void TankController::Update() {
  // Fire leaves nextFireTime one missileRate ahead of the shot and this test adds another: at a
  // rate of 2 s, a shot at 10 s stores 12, and the next is possible only after 14 s.
  if (Input::GetButtonDown("FireMissile") && Time::time() > nextFireTime + missileRate) Fire();
  for (auto& wheel : tankWheels)
    if (wheel) PoseWheelModel(*wheel);
}

void TankController::Fire() {
  nextFireTime = Time::time();
  if (missile && missleSpawnPoint) {
    spawnedMissile = Instantiate(missile.get(), missleSpawnPoint->position(), missleSpawnPoint->rotation());
    // A standing tank adds nothing: the missile's own motor carries it.
    auto* body = spawnedMissile ? spawnedMissile->GetComponent<Rigidbody>() : nullptr;
    // At 8 m/s with an adjustment of 1 the impulse is 8, along the missile's forward axis
    // whichever way the tank moves.
    if (body && rb)
      body->AddForce(spawnedMissile->transform()->forward() * (rb->velocity().magnitude() * missileSpeedAdjustment),
                     ForceMode::Impulse);
  }
  // The shake and the firing pause do not depend on a missile having been made.
  if (auto* shake = mainCam ? mainCam->GetComponent<ShakeObject>() : nullptr)
    shake->ShakeCamera(kShotShakeAmount, kShotShakeSeconds);
  nextFireTime += missileRate;
}

void TankController::FixedUpdate() {
  Steer();
  Drive(Time::deltaTime());
  if (tankTrack) tankTrack->mainTextureOffset = {temp, 0.0f};
}

void TankController::Steer() {
  steerRight = Input::GetButton("SteerRight");
  steerLeft = Input::GetButton("SteerLeft");
  if (!steerRight && !steerLeft) return;
  Vector3 e = transform()->eulerAngles();
  // Right wins when both buttons are held. The turn is per step, not per second, so changing the
  // physics rate changes how fast the tank turns.
  float yaw = e.y + (steerRight ? rotationSpeed : -rotationSpeed);
  // Roll is set to 0, so each turn also levels the tank sideways while its pitch is kept.
  Quaternion turned = Quaternion::Euler(e.x, yaw, 0.0f);
  if (rb)
    rb->SetRotation(turned);
  else
    transform()->SetRotation(turned);
}

void TankController::Drive(float dt) {
  throttle = Input::GetButton("Throttle");
  reverse = Input::GetButton("Reverse");
  float torque = 0.0f;
  if (throttle) {
    // Remembered for coasting: at 5 m/s the offset is then -5 after driving forward and 5 after
    // reversing.
    multiplier = -1;
    torque = moveSpeed;
    temp += dt;
  } else if (reverse) {
    multiplier = 1;
    torque = moveSpeed / kReverseTorqueShare;
    temp -= dt;
  } else {
    // Coasting, the tracks show the tank's speed (their sign says which way it last drove).
    temp = (rb ? rb->velocity().magnitude() : 0.0f) * float(multiplier);
  }
  // Runs in all three cases, so with no button held it writes zero over the last step's torque.
  for (auto& wheel : tankWheels)
    if (wheel) wheel->SetMotorTorque(torque);
}

void TankController::OnCollisionEnter(const Collision& collision) {
  Collider* other = collision.collider;
  if (!other || !other->gameObject()->CompareTag("Vehicle")) return;
  // The target is searched for up the parents because the collider that was struck may sit on a
  // child of the car.
  if (auto* blast = other->gameObject()->GetComponentInParent<BlastTarget>())
    blast->GetDamage(kRamDamage, other->gameObject());
}

}  // namespace gc
