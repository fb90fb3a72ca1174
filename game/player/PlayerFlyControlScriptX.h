#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace gc {

class Animator;
class CapsuleCollider;
class Rigidbody;

// The hero's jetpack flight. Every physics step it moves him kinematically: the flight starts
// from the on-screen control (`submerged`) or by Home or F, hovers with gravity off, climbs and
// sinks while the climb or sink button is held (faster the longer it is held), flies forward by
// the movement stick (the on-screen flight at a steady pace, the keyboard flight speeding up to
// `flyingSpeedMax`) and turns by the stick's sideways push. The on-screen flight ends on the
// first touch of anything, the keyboard flight by the key again or on the ground. While he
// flies fast his capsule lies along his forward axis.
class PlayerFlyControlScriptX : public Script {
 public:
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<PlayerFlyControlScriptX> instance;
  static inline float flyingSpeedDefault = 10.0f;  // m/s

  // Capsule directions (CapsuleCollider).
  static constexpr int kUpright = 1;
  static constexpr int kAlongForward = 2;
  // What the first step of an on-screen take-off and of a key take-off lift him by.
  static constexpr float kScreenLift = 5.0f;
  static constexpr float kAirborneLift = 0.2f;
  static constexpr float kGroundLift = 0.35f;
  static constexpr float kFlightDrag = 60.0f;

  // --- settings ---
  float flyingSpeedMax = 30.0f;  // m/s
  float maxHeight = 100.0f;      // m, highest height he climbs to
  float turnSpeed = 90.0f;       // degrees per second at full sideways stick
  float m_GroundCheckDistance = 0.3f;

  // --- state ---
  float flyingSpeed = flyingSpeedDefault;
  float timer = 0.0f;  // seconds the climb or sink button has been held
  Ref<CapsuleCollider> cldr;
  Ref<Rigidbody> rbdy;
  Vector3 velocity;
  float orgColHight = 0.0f;
  Vector3 orgVectColCenter;
  Ref<Animator> m_Animator;
  int flying = 0;  // 1 while he flies
  bool homeKey = false;
  bool m_IsGrounded = false;
  bool submerged = false;   // the flight came from the on-screen control
  bool isFlyDumy = false;   // climb held
  bool isDownDumy = false;  // sink held

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  void resetCollider();
  void CheckGroundStatus();
  // Ends any flight at once: on foot, his body under gravity again, the capsule upright.
  void Land();

 private:
  // Home always asks for a take-off or landing; F only away from car doors.
  bool FlightKeyDown() const;
  void Animate(const char* name, bool value);
  void SetBody(bool gravity, float drag);
  void Lift(float metres);
  void StepInFlight(float& stick, float dt);
  void StepOnFoot();
  void StepForward(float stick, float dt);
  // Tells the hero's controller that a key flight began or ended (its buttons and jetpack).
  void KeyFlightChanged(int wasFlying);
};

}  // namespace gc
