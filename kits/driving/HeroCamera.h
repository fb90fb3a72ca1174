#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class Rigidbody;

// The camera behind the hero on foot: it orbits with the camera swipe axes, swings round behind
// him while he runs about the way it looks and nobody swipes, keeps its heading while he walks
// back towards it or sideways, and stays on the near side of walls and vehicles, never behind
// one. Put it on the camera object; `target` is what it follows (the game switches it),
// `controller` the body whose motion it swings behind. While `aiming` is on (the game sets it
// in shooting mode) it eases in over the hero's right shoulder and looks at a point `aimRange`
// ahead of him, so the middle of the screen, where shots go, lies beside his body, not on it.
class HeroCamera : public Script {
 public:
  Ref<Transform> target;
  Ref<Rigidbody> controller;
  float distance = 4.5f;
  float height = 1.8f;            // of the camera above the target's feet
  float lookHeight = 1.5f;        // of the point it looks at
  float followDamping = 12.0f;    // how fast it catches up, per second
  float orbitSensitivity = 0.2f;  // degrees per unit of the swipe axes
  float minPitch = -15.0f;
  float maxPitch = 60.0f;
  float realignSpeed = 120.0f;   // degrees per second at most it swings behind a moving target
  float followCone = 35.0f;      // degrees either side of its heading in which a run pulls it round
  float realignDelay = 1.5f;     // seconds after a swipe before it swings back
  float shoulderOffset = 0.7f;   // metres to the hero's right while aiming
  float aimDistance = 2.8f;      // metres behind the pivot while aiming
  float aimHeight = 1.7f;        // of the camera above the target's feet while aiming, about his head
  float aimPitchOffset = -8.0f;  // degrees added to the orbit's pitch while aiming: it looks ahead, not down at him
  float aimRange = 25.0f;        // metres ahead of the hero where the middle of the screen meets his line
  float aimEaseTime = 0.25f;     // seconds to ease in or out of the shoulder view
  bool aiming = false;
  std::string orbitXAxis = "Camera X";
  std::string orbitYAxis = "Camera Y";

  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  // 0 behind the hero, 1 fully over his shoulder.
  float aimBlend() const { return aimBlend_; }
  // Puts the camera straight behind the target at once.
  void SnapBehind();

  void Start() override;
  void LateUpdate() override;

 private:
  void Orbit(float dt);
  float yaw_ = 0.0f;
  float pitch_ = 12.0f;
  float sinceSwipe_ = 100.0f;
  float aimBlend_ = 0.0f;
  Ref<Transform> snappedTo_;
};

}  // namespace gc
