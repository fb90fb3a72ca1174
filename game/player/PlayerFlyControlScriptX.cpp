/*
 * Moves the hero through flight and back to his feet, one physics step at a time. Each step looks
 * for ground, reads the flight key, runs either the flight or the foot branch, and then turns and
 * advances him by writing his transform directly. `flying` (1 in the air, 0 on foot) picks the
 * branch, while `submerged` holds him in flight against both the key and the ground.
 * PlayerController is told when a step changes the flight state, so its controls can follow.
 */
#include "game/player/PlayerFlyControlScriptX.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerController.h"
#include "kits/driving/Driver.h"
#include "kits/touchinput/VirtualInput.h"

namespace gc {
namespace {
constexpr float kRayLift = 0.1f;  // the ground ray starts this far above his feet
constexpr float kStickDeadZone = 0.1f;
constexpr float kHoverStick = 0.2f;  // below this push he hovers on the spot
}  // namespace

GC_REFLECT(PlayerFlyControlScriptX, Script) {
  type.Field("flyingSpeedMax", &PlayerFlyControlScriptX::flyingSpeedMax)
      .Range(0, 200, "m/s")
      .Field("maxHeight", &PlayerFlyControlScriptX::maxHeight)
      .Range(0, 1000, "m")
      .Field("turnSpeed", &PlayerFlyControlScriptX::turnSpeed)
      .Range(0, 720, "degrees/s")
      .Field("m_GroundCheckDistance", &PlayerFlyControlScriptX::m_GroundCheckDistance)
      .Range(0, 10, "m")
      .State("flyingSpeed", &PlayerFlyControlScriptX::flyingSpeed)
      .State("timer", &PlayerFlyControlScriptX::timer)
      .State("velocity", &PlayerFlyControlScriptX::velocity)
      .State("flying", &PlayerFlyControlScriptX::flying)
      .State("homeKey", &PlayerFlyControlScriptX::homeKey)
      .State("m_IsGrounded", &PlayerFlyControlScriptX::m_IsGrounded)
      .State("submerged", &PlayerFlyControlScriptX::submerged)
      .State("isFlyDumy", &PlayerFlyControlScriptX::isFlyDumy)
      .State("isDownDumy", &PlayerFlyControlScriptX::isDownDumy)
      .Method("resetCollider", &PlayerFlyControlScriptX::resetCollider)
      .Method("CheckGroundStatus", &PlayerFlyControlScriptX::CheckGroundStatus);
}

void PlayerFlyControlScriptX::Awake() { instance = this; }

void PlayerFlyControlScriptX::Start() {
  m_Animator = GetComponent<Animator>();
  cldr = GetComponent<CapsuleCollider>();
  rbdy = GetComponent<Rigidbody>();
  // The animator may be absent, since Animate checks for it, but the step methods use the capsule
  // and body unchecked, so without them the script turns itself off.
  if (!cldr || !rbdy) {
    Debug::LogError("PlayerFlyControlScriptX on \"" + gameObject()->path() + "\" needs a capsule and a rigid body");
    SetEnabled(false);
    return;
  }
  // resetCollider restores these values, so they must be read before anything resizes the capsule.
  orgColHight = cldr->height();
  orgVectColCenter = cldr->center();
}

void PlayerFlyControlScriptX::resetCollider() {
  cldr->SetHeight(orgColHight);
  cldr->SetCenter(orgVectColCenter);
}

void PlayerFlyControlScriptX::Animate(const char* name, bool value) {
  if (m_Animator) m_Animator->SetBool(name, value);
}

void PlayerFlyControlScriptX::SetBody(bool gravity, float drag) {
  rbdy->SetUseGravity(gravity);
  rbdy->SetDrag(drag);
}

// The distance is per call, not per second: callers pass what one step should add.
void PlayerFlyControlScriptX::Lift(float metres) { transform()->Translate(Vector3::up() * metres, true); }

void PlayerFlyControlScriptX::CheckGroundStatus() {
  // His own capsule never counts as ground.
  uint32_t mask = Physics::kDefaultRaycastLayers & ~(1u << gameObject()->layer());
  Vector3 from = transform()->position() + Vector3::up() * kRayLift;
  // The ray starts above his feet, so it reaches less far below them: a distance of 0.3 finds
  // ground up to 0.2 m under him.
  if (Physics::Raycast(from, Vector3::down(), m_GroundCheckDistance, mask, QueryTriggerInteraction::Ignore)) {
    m_IsGrounded = true;
    // Touching ground ends a flight here, before the branch is chosen, so the same step already
    // runs StepOnFoot.
    if (!submerged) flying = 0;
  } else {
    m_IsGrounded = false;
    // Once he is airborne and more than 1 above the default speed, the capsule lies along his
    // body; StepOnFoot and Land stand it up again.
    if (flyingSpeed > flyingSpeedDefault + 1.0f) cldr->SetDirection(kAlongForward);
  }
}

bool PlayerFlyControlScriptX::FlightKeyDown() const {
  if (Input::GetKeyDown(KeyCode::Home)) return true;
  if (!Input::GetKeyDown(KeyCode::F)) return false;
  // At a car door F is the get-in key, and it belongs to the car.
  Driver* driver = GetComponent<Driver>();
  return !driver || (!driver->door() && !driver->isDriving());
}

void PlayerFlyControlScriptX::FixedUpdate() {
  float dt = Time::deltaTime();
  // Taken before the ground check, so that a landing found there also counts as a change.
  int wasFlying = flying;
  CheckGroundStatus();
  // Only the size of the push counts: pulling back moves him forward just as pushing does.
  float stick = std::fabs(VirtualInput::GetAxis("VerticalJoystick"));
  if (FlightKeyDown()) homeKey = true;
  if (flying == 1)
    StepInFlight(stick, dt);
  else
    StepOnFoot();
  StepForward(stick, dt);
  homeKey = false;
  KeyFlightChanged(wasFlying);
}

// `stick` is a reference because the key press that ends a flight also cancels the forward push
// for the rest of the step.
void PlayerFlyControlScriptX::StepInFlight(float& stick, float dt) {
  Animate("flyMode", true);
  Animate("OnGround", false);
  SetBody(false, kFlightDrag);
  timer += dt;
  if (homeKey) {
    if (!submerged) flying = 0;
    Animate("Hovering", false);
    SetBody(true, 0.0f);
    homeKey = false;
    stick = 0.0f;
  } else if (isFlyDumy && transform()->localPosition().y <= maxHeight) {
    // The lift grows while the button is held: with steps of 0.02 s the first adds 0.004 m, and
    // after one second each adds 0.2 m. Releasing it, or passing maxHeight, resets the timer.
    Lift(timer / 5.0f);
  } else if (isDownDumy) {
    Lift(-timer / 5.0f);
  } else {
    timer = 0.0f;
  }
}

void PlayerFlyControlScriptX::StepOnFoot() {
  Animate("flyMode", false);
  Animate("OnGround", true);
  SetBody(true, 0.0f);
  cldr->SetDirection(kUpright);
  Animate("Hovering", false);
  flyingSpeed = flyingSpeedDefault;
  if ((homeKey && !m_IsGrounded) || submerged) {
    flying = 1;
    rbdy->SetVelocity(Vector3::zero());
    Lift(kAirborneLift);
    homeKey = false;
  } else if (homeKey) {
    flying = 1;
    rbdy->SetUseGravity(false);
    rbdy->SetVelocity(Vector3::zero());
    // The lift has to carry him beyond the ground ray's reach, or the next CheckGroundStatus would
    // set `flying` back to 0.
    Lift(kGroundLift);
    Animate("Hovering", true);
    homeKey = false;
  }
  // When submerged, the first branch above has run as well, so both lifts add up, and the animator
  // flags set here replace the foot values written at the top.
  if (submerged) {
    flying = 1;
    rbdy->SetUseGravity(false);
    rbdy->SetVelocity(Vector3::zero());
    Lift(kScreenLift);
    Animate("Hovering", true);
    Animate("flyMode", true);
    Animate("OnGround", false);
  }
}

void PlayerFlyControlScriptX::StepForward(float stick, float dt) {
  // On foot this is just his facing scaled by the push; flight multiplies it by the speed below.
  velocity = transform()->TransformDirection(Vector3::forward() * stick);
  if (flying != 1) return;
  // Sideways on the stick turns him about the world's up.
  float turn = VirtualInput::GetAxis("HorizontalJoystick");
  if (std::fabs(turn) > kStickDeadZone) transform()->Rotate(Vector3::up(), turn * turnSpeed * dt, true);
  // Letting go stops the advance but leaves flyingSpeed as it was, so a new push above the hover
  // range resumes at that speed.
  if (stick <= kStickDeadZone) return;
  bool hovering = stick < kHoverStick;
  Animate("Hovering", hovering);
  if (hovering) flyingSpeed = flyingSpeedDefault;
  if (flyingSpeed < flyingSpeedMax || submerged) {
    // Speed compounds with time: from 10 with a maximum of 100 and a 0.02 s step it becomes (10 +
    // 0.001) * 1.02, about 10.2. The limit is tested before the increase, so the last step can end
    // slightly above flyingSpeedMax.
    if (submerged)
      flyingSpeed = flyingSpeedDefault;
    else
      flyingSpeed = (flyingSpeed + flyingSpeedDefault / flyingSpeedMax * 0.01f) * (1.0f + dt);
  }
  velocity = velocity * flyingSpeed;
  transform()->SetLocalPosition(transform()->localPosition() + velocity * dt);
}

void PlayerFlyControlScriptX::KeyFlightChanged(int wasFlying) {
  // Compares only within one step, so changes made by Land or OnCollisionEnter between steps are
  // not reported from here.
  if (submerged || wasFlying == flying) return;
  if (PlayerController* hero = PlayerController::instance.get()) hero->ShowKeyFlight(flying == 1);
}

// Ends any flight, even a submerged one, because that flag is cleared too. The body and capsule
// are checked since Start may not have found them. PlayerController is not told, so the caller has
// to bring its controls in line.
void PlayerFlyControlScriptX::Land() {
  flying = 0;
  submerged = isFlyDumy = isDownDumy = homeKey = false;
  timer = 0.0f;
  flyingSpeed = flyingSpeedDefault;
  if (rbdy) SetBody(true, 0.0f);
  if (cldr) cldr->SetDirection(kUpright);
  Animate("flyMode", false);
  Animate("Hovering", false);
  Animate("OnGround", true);
}

void PlayerFlyControlScriptX::OnCollisionEnter(const Collision&) {
  PlayerController* hero = PlayerController::instance.get();
  // `isManFLy` stays set after a landing: a bump on foot is no landing, and must not bring the
  // foot controls back over shooting mode's or put the fly camera away again.
  if (!hero || !hero->isManFLy || flying != 1) return;
  // The controls are put away here directly, because KeyFlightChanged does not see a flight that
  // ends in a collision.
  hero->hideFlyingControl();
  Animate("flyMode", false);
  if (!submerged) flying = 0;
}

void PlayerFlyControlScriptX::ResetClassValues() {
  // Both values are shared by the class and would otherwise carry over into the next world.
  instance = nullptr;
  flyingSpeedDefault = 10.0f;
}

}  // namespace gc
