/*
 * Moves a walking hero by setting his rigid body's velocity and rotation in each physics step.
 * FixedUpdate collects jump requests, tests the ground, moves him, takes a waiting jump and then
 * reports to the animator. That order matters: Move and the jump both use the ground test of the
 * same step, and the jump sets the vertical speed after Move has set the horizontal one. While the
 * game flies him the step ends before any of this.
 */
#include "kits/driving/ThirdPersonControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/driving/HeroCamera.h"
#include "kits/driving/DrivingInputSource.h"
#include "kits/driving/DrivingLayers.h"

namespace gc {
namespace {

constexpr float kRayLift = 0.1f;      // the ground ray starts this far above the feet
constexpr float kJumpLockout = 0.2f;  // seconds after a take-off before the ground counts again
constexpr float kStickDeadZone = 0.05f;

uint32_t GroundMask() { return DrivingLayers::DefaultWithout({"Hero"}); }

// An axis that isn't set up reads as 0, as if the stick were at rest.
float AxisOrZero(const std::string& name) { return Input::HasAxis(name) ? Input::GetAxis(name) : 0.0f; }

}  // namespace

GC_REFLECT(ThirdPersonControl, Script) {
  type.Field("walkSpeed", &ThirdPersonControl::walkSpeed)
      .Field("runSpeed", &ThirdPersonControl::runSpeed)
      .Field("runThreshold", &ThirdPersonControl::runThreshold)
      .Field("acceleration", &ThirdPersonControl::acceleration)
      .Field("airControl", &ThirdPersonControl::airControl)
      .Field("turnSpeed", &ThirdPersonControl::turnSpeed)
      .Field("jumpSpeed", &ThirdPersonControl::jumpSpeed)
      .Field("jumpBuffer", &ThirdPersonControl::jumpBuffer)
      .Field("groundCheckDistance", &ThirdPersonControl::groundCheckDistance)
      .Field("horizontalAxis", &ThirdPersonControl::horizontalAxis)
      .Field("verticalAxis", &ThirdPersonControl::verticalAxis)
      .Field("cameraTransform", &ThirdPersonControl::cameraTransform)
      .Field("animator", &ThirdPersonControl::animator)
      .Method("Jump", &ThirdPersonControl::Jump);
}

void ThirdPersonControl::Start() {
  body_ = GetComponent<Rigidbody>();
  // Keeps collisions from tipping him over; his facing is set by Move alone.
  if (body_) body_->SetFreezeRotation(true);
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  if (!cameraTransform)
    if (HeroCamera* camera = FindObjectOfType<HeroCamera>(true)) cameraTransform = camera->transform();
}

// Only starts the countdown; FixedUpdate makes the jump. At 0.15 s and steps of 0.02 s the request
// is tried in 8 steps and then lapses, and with a jumpBuffer of 0 it is never taken.
void ThirdPersonControl::Jump() { jumpWait_ = jumpBuffer; }

void ThirdPersonControl::TakeJumpRequests() {
  DrivingInputSource* source = DrivingInputSource::current();
  if (source && source->drivingMode() == DrivingControlMode::touch) {
    if (source->jumpRequest()) {
      // Left set, the request would restart the countdown in every step and he would jump again on
      // each landing.
      source->ClearJumpRequest();
      Jump();
    }
  } else if (Input::GetButtonDown("Jump")) {
    Jump();
  }
}

bool ThirdPersonControl::CheckGround() const {
  // Starting above the feet keeps the ray from beginning in the floor; the lift is added to its
  // length, so it still reaches groundCheckDistance below them.
  Vector3 from = transform()->position() + Vector3::up() * kRayLift;
  return Physics::Raycast(from, Vector3::down(), kRayLift + groundCheckDistance, GroundMask(),
                          QueryTriggerInteraction::Ignore);
}

Vector3 ThirdPersonControl::WantedDirection() const {
  float h = AxisOrZero(horizontalAxis), v = AxisOrZero(verticalAxis);
  Vector3 forward = Vector3::forward(), right = Vector3::right();
  if (Transform* view = cameraTransform.get()) {
    forward = Vector3::ProjectOnPlane(view->forward(), Vector3::up());
    // A camera looking straight down has almost no forward part in the ground plane, so the top of
    // its picture serves as forward instead.
    if (forward.sqrMagnitude() < 1e-4f) forward = Vector3::ProjectOnPlane(view->up(), Vector3::up());
    forward = forward.normalized();
    right = Vector3::Cross(Vector3::up(), forward);
  }
  // Both axes at 1 would give a length of 1.41; the limit stops diagonals from being faster, while
  // smaller deflections keep their size.
  return Vector3::ClampMagnitude(forward * v + right * h, 1.0f);
}

void ThirdPersonControl::FixedUpdate() {
  Rigidbody* body = body_.get();
  if (!body) return;
  DrivingInputSource* source = DrivingInputSource::current();
  if (source && source->heroInFlight()) {
    // Remembers the flight so that gravity and drag are reset once, in the first step after it.
    wasFlying_ = true;
    return;
  }
  if (wasFlying_) {
    // Back on foot after the game flew him: his body is his own again.
    wasFlying_ = false;
    body->SetUseGravity(true);
    body->SetDrag(0.0f);
  }
  float dt = Time::deltaTime();
  sinceJump_ += dt;
  TakeJumpRequests();
  // Just after take-off the ray still reaches the floor, and without the lockout a second request
  // could launch him again in mid-air.
  grounded_ = sinceJump_ > kJumpLockout && CheckGround();

  Vector3 direction = WantedDirection();
  float deflection = direction.magnitude();
  Move(*body, direction, deflection, dt);

  if (jumpWait_ > 0.0f && grounded_) {
    Vector3 v = body->velocity();
    body->SetVelocity({v.x, jumpSpeed, v.z});
    jumpWait_ = 0.0f;
    sinceJump_ = 0.0f;
    // Cleared at once, so Animate already reports him off the ground in this step.
    grounded_ = false;
    if (animator) animator->SetTrigger("Jump");
  }
  jumpWait_ = std::max(0.0f, jumpWait_ - dt);
  Vector3 v = body->velocity();
  Animate(Vector3{v.x, 0.0f, v.z}.magnitude());
}

void ThirdPersonControl::Move(Rigidbody& body, Vector3 direction, float deflection, float dt) {
  float speed = 0.0f;
  if (deflection > kStickDeadZone) {
    // Speed rises in two straight pieces that meet at walkSpeed. With the defaults, a deflection
    // of 0.35 gives 1 m/s, 0.7 gives 2, 0.85 gives 4 and 1 gives 6. The second piece divides by 1
    // - runThreshold, so the threshold must stay below 1.
    speed = deflection < runThreshold
                ? walkSpeed * deflection / runThreshold
                : Mathf::Lerp(walkSpeed, runSpeed, (deflection - runThreshold) / (1.0f - runThreshold));
  }
  // The direction's length is the deflection, so dividing by it leaves just the speed; the dead
  // zone also rules out dividing by zero.
  Vector3 wanted = deflection > kStickDeadZone ? direction * (speed / deflection) : Vector3::zero();
  Vector3 v = body.velocity();
  Vector3 flat{v.x, 0.0f, v.z};
  // The largest change of speed in one step: with the defaults and 0.02 s, 0.5 m/s on the ground
  // and 0.1 in the air.
  float rate = acceleration * (grounded_ ? 1.0f : airControl) * dt;
  flat = Vector3::MoveTowards(flat, wanted, rate);
  // The vertical speed passes through unchanged, leaving falls and jumps to physics.
  body.SetVelocity({flat.x, v.y, flat.z});
  if (deflection > kStickDeadZone) {
    Quaternion facing = Quaternion::LookRotation(direction);
    body.SetRotation(Quaternion::RotateTowards(transform()->rotation(), facing, turnSpeed * dt));
  }
}

void ThirdPersonControl::Animate(float horizontalSpeed) {
  Animator* a = animator.get();
  if (!a) return;
  // The lower bounds here and below avoid dividing by zero when the speeds are 0 or equal. With
  // the defaults, 1 m/s gives 0.25 and 4 m/s gives 0.75.
  float walk = std::max(walkSpeed, 0.01f);
  float param = horizontalSpeed <= walk
                    ? 0.5f * horizontalSpeed / walk
                    : 0.5f + 0.5f * Mathf::Clamp01((horizontalSpeed - walk) / std::max(runSpeed - walk, 0.01f));
  a->SetFloat("Speed", param);
  a->SetBool("Grounded", grounded_);
}

}  // namespace gc
