#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class Animator;
class Rigidbody;

// The hero on foot: walks and runs on his rigid body and capsule by the movement stick, seen
// from the camera, turns to face the way he goes, and jumps. In touch mode the jump comes from
// the dispatcher's one-shot request, which it clears as it takes it; in simple mode from the
// "Jump" button. It drives the animator's "Speed" (0 still, 0.5 walking, 1 running) and
// "Grounded". While the game flies the hero it leaves him, his body and his animator alone.
class ThirdPersonControl : public Script {
 public:
  float walkSpeed = 2.0f;      // m/s
  float runSpeed = 6.0f;       // m/s
  float runThreshold = 0.7f;   // stick deflection from which he runs
  float acceleration = 25.0f;  // m/s² on the ground
  float airControl = 0.2f;     // share of that in the air
  float turnSpeed = 720.0f;    // degrees per second
  float jumpSpeed = 5.0f;      // m/s upwards
  float jumpBuffer = 0.15f;    // seconds a jump request waits for the ground
  float groundCheckDistance = 0.25f;
  std::string horizontalAxis = "HorizontalJoystick";
  std::string verticalAxis = "VerticalJoystick";
  Ref<Transform> cameraTransform;  // the movement is relative to it; the hero camera's when unset
  Ref<Animator> animator;          // the hero's, found on him when unset

  bool isGrounded() const { return grounded_; }
  // Asks for a jump, taken when he next stands on the ground.
  void Jump();

  void Start() override;
  void FixedUpdate() override;

 private:
  void TakeJumpRequests();
  bool CheckGround() const;
  Vector3 WantedDirection() const;
  void Move(Rigidbody& body, Vector3 direction, float deflection, float dt);
  void Animate(float horizontalSpeed);

  Ref<Rigidbody> body_;
  bool grounded_ = true;
  bool wasFlying_ = false;
  float jumpWait_ = 0.0f;
  float sinceJump_ = 10.0f;
};

}  // namespace gc
