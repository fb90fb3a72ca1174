/*
 * Turns stick and key input into forces and turn rates on the helicopter's rigid body. Update
 * samples the throttle and yaw keys; each FixedUpdate probes the ground, runs the engine and,
 * above the take-off force, steers and levels the craft. The order matters: ProbeGround sets
 * touchDown, which Yaw and FlyForward test, and RunEngine sets _takeOff, which gates the steering.
 * Yaw and FlyForward lean copterBody alone, while TiltToForce, CorrectTilt and Level work from the
 * craft's own rotation.
 */
#include "game/vehicles/HeliController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/HeliCopterRotator.h"

namespace gc {
namespace {

constexpr float kHoverShare = 0.9f;     // of the top force the idle engine settles at
constexpr float kTakeOffShare = 0.3f;   // of the top force above which it lifts and steers
constexpr float kClimbLift = 0.8f;      // of the engine force pushing up while climbing
constexpr float kSinkPush = 0.2f;       // of the engine force pushing down while sinking
constexpr float kHoverLift = 9.75f;     // per kilogram: a touch under gravity, a slow sink
constexpr float kDropCatch = 5000.0f;   // extra lift per metre dropped since the last step
constexpr float kStickDeadZone = 0.5f;  // of the yaw stick
constexpr float kPitchDeadZone = 0.3f;  // of the throttle stick, for the body's lean

// Splits a mouse axis into its positive and negative halves, as the keys fill them.
void SplitMouseAxis(float value, float& positive, float& negative) {
  if (value > 0.0f && value < 2.0f)
    positive = value;
  else if (value < 0.0f && value > -2.0f)
    negative = -value;
  else if (value == 0.0f)
    positive = negative = 0.0f;
}

}  // namespace

GC_REFLECT(HeliController, Script) {
  type.Field("EnableControls", &HeliController::EnableControls)
      .Field("MouseControl", &HeliController::MouseControl)
      .Field("MaxHeight", &HeliController::MaxHeight)
      .Field("MaxSpeed", &HeliController::MaxSpeed)
      .Field("moveSpeed", &HeliController::moveSpeed)
      .Field("MaxAngle", &HeliController::MaxAngle)
      .Field("MaxEngineForce", &HeliController::MaxEngineForce)
      .Field("Acceleration", &HeliController::Acceleration)
      .Field("RotationSpeed", &HeliController::RotationSpeed)
      .Field("TiltSpeed", &HeliController::TiltSpeed)
      .Field("bodyTiltSpeed", &HeliController::bodyTiltSpeed)
      .Field("bodyTiltBackSpeed", &HeliController::bodyTiltBackSpeed)
      .Field("rayDistanceDown", &HeliController::rayDistanceDown)
      .Field("StabilizationForce", &HeliController::StabilizationForce)
      .Field("copterBody", &HeliController::copterBody)
      .Field("groundLayers", &HeliController::groundLayers)
      .Field("CurEngineForce", &HeliController::CurEngineForce)
      .Field("_curAcceleration", &HeliController::_curAcceleration)
      .Field("_takeOff", &HeliController::_takeOff)
      .Field("_anyInput", &HeliController::_anyInput)
      .Field("landed", &HeliController::landed)
      .Field("touchDown", &HeliController::touchDown)
      .Method("RotateAround", &HeliController::RotateAround)
      .Method("EngineSlowDown", &HeliController::EngineSlowDown);
}

void HeliController::Awake() {
  // FixedUpdate uses the pivot and the body without a check, so a helicopter lacking either is
  // refused here.
  Transform* pivot = transform()->Find("HeliPivot");
  if (!pivot) throw std::runtime_error("helicopter \"" + gameObject()->path() + "\" has no child \"HeliPivot\"");
  _heliPivot = pivot->gameObject();
  body_ = GetComponent<Rigidbody>();
  if (!body_) throw std::runtime_error("helicopter \"" + gameObject()->path() + "\" has no Rigidbody");
  _curAcceleration = Acceleration;
  // Local angles run from 0 to 360, so a tilt the other way is over the limit between 180 and this
  // value: 330 for a MaxAngle of 30. It is worked out once, so later changes to MaxAngle do not
  // reach it.
  _minAngle = 360.0f - MaxAngle;
  CurEngineForce = 1300.0f;
  _lastPos = transform()->position();
}

// RunEngine's clamp keeps this share between 0 and 1; MaxEngineForce must not be zero.
float HeliController::GetEngineForceValue() const { return CurEngineForce / MaxEngineForce; }

void HeliController::RotateAround(float force) {
  if (CurEngineForce <= 0.0f || !body_) return;
  Vector3 av = body_->angularVelocity();
  // Only the yaw rate is eased: at 13500 of 15000 and a force of 2 it heads for -1.8.
  body_->SetAngularVelocity(Vector3::Lerp(av, {av.x, -GetEngineForceValue() * force, av.z}, Time::deltaTime()));
}

void HeliController::EngineSlowDown(float value) {
  // Acts only above three quarters of the top force, 11250 of 15000, which is still well over the
  // take-off force of 4500.
  if (CurEngineForce > 0.75f * MaxEngineForce) CurEngineForce -= Time::deltaTime() * MaxEngineForce * value;
}

float HeliController::ClampAngle(float angle) {
  // Makes a signed lean of a 0 to 360 angle: 350 becomes -10 and 20 stays 20. Pass no negative
  // angle, as the sign is dropped first and -10 would give 10.
  float a = std::fabs(angle);
  return a > 270.0f ? a - 360.0f : a;
}

void HeliController::SetBoarded(bool boarded) {
  SetEnabled(boarded);
  for (AudioSource* engine : GetComponentsInChildren<AudioSource>(true)) {
    engine->SetEnabled(boarded);
    // Started only when silent, so a sound already running does not begin again.
    if (boarded && !engine->isPlaying()) engine->Play();
  }
  for (HeliCopterRotator* rotator : GetComponentsInChildren<HeliCopterRotator>(true)) rotator->SetEnabled(boarded);
}

void HeliController::Update() {
  if (EnableControls) ReadInput();
}

void HeliController::ReadInput() {
  if (MouseControl) {
    SplitMouseAxis(Input::GetAxis("Mouse X"), _input[0], _input[1]);
    SplitMouseAxis(Input::GetAxis("Mouse Y"), _input[2], _input[3]);
  } else {
    _input[0] = Input::GetKey(KeyCode::Keypad6) || Input::GetKey(KeyCode::L) ? 1.0f : 0.0f;
    _input[1] = Input::GetKey(KeyCode::Keypad4) || Input::GetKey(KeyCode::J) ? 1.0f : 0.0f;
    // The throttle keeps its sign here instead of being split in two halves; FlyForward reads a
    // negative value as backwards.
    _input[2] = Input::GetAxis("Vertical");
  }
  _anyInput = std::any_of(_input.begin(), _input.end(), [](float v) { return v > 0.0f; });
}

void HeliController::FixedUpdate() {
  float dt = Time::deltaTime();
  ProbeGround();
  RunEngine(dt);
  _heliPivot->transform()->SetPosition(transform()->position());
  if (_takeOff) {
    Yaw(dt);
    FlyForward(dt);
    Vector3 v = body_->velocity();
    // Shortens the velocity without turning it: at 40 with a MaxSpeed of 30, each component is
    // scaled by 0.75.
    if (v.magnitude() > MaxSpeed) body_->SetVelocity(v.normalized() * MaxSpeed);
    TiltToForce(dt);
    CorrectTilt(dt);
    Level(dt);
    if (!_anyInput) body_->SetVelocity(Vector3::Lerp(body_->velocity(), Vector3::zero(), dt * 0.2f));
  }
  CapHeight();
  // Recorded last, because RunEngine measures the drop against the previous step's height.
  _lastPos = transform()->position();
}

void HeliController::ProbeGround() {
  // The ray starts inside the craft's own colliders: the first thing below that is not the
  // craft itself is the ground.
  uint32_t mask = static_cast<uint32_t>(groundLayers) & Physics::kDefaultRaycastLayers;
  bool found = false;
  for (const RaycastHit& h : Physics::RaycastAll(transform()->position(), Vector3::down(), rayDistanceDown, mask,
                                                 QueryTriggerInteraction::Ignore)) {
    // Stopping at the first hit that is not the craft relies on the hits coming nearest first.
    if (h.rigidbody == body_) continue;
    hit = h;
    found = true;
    break;
  }
  if (found) {
    touchDown = true;
    if (copterBody) copterBody->SetLocalEulerAngles({0.0f, copterBody->localEulerAngles().y, 0.0f});
    // Landed means within 0.2 of the ground; a hit at 0.5 sets touchDown but not landed.
    landed = hit.distance * 0.5f <= 0.1f;
  } else {
    touchDown = false;
  }
}

void HeliController::RunEngine(float dt) {
  _forceToTakeOff = kTakeOffShare * MaxEngineForce;
  // Judged on the force left by the previous step, so crossing the threshold takes effect one step
  // later.
  _takeOff = CurEngineForce > _forceToTakeOff;
  CurEngineForce -= 0.6f * dt;
  if (EnableControls) {
    float u = Input::GetAxis("Up/Down");
    if (u == 0.0f && _takeOff) {
      // With 15000 and a 0.02 s step this moves 270 at a time, so the force ends up swinging about
      // 13500 by roughly a step and does not rest on it.
      float step = kHoverShare * MaxEngineForce * dt;
      CurEngineForce += CurEngineForce <= kHoverShare * MaxEngineForce ? step : -step;
    }
    // Climbing needs the axis at exactly 1 and sinking at exactly -1; a value between them gets
    // the hover lift once above take-off.
    if (u == 1.0f) {
      // At 12000 a second, the starting 1300 passes the take-off force of 4500 in about 0.27 s.
      CurEngineForce += 0.8f * MaxEngineForce * dt;
      if (_takeOff) {
        float lift = CurEngineForce * kClimbLift;
        float height = transform()->position().y;
        // A fall of 0.1 since the last step adds 500 to the lift, so a climb first stops the drop.
        if (height < _lastPos.y) lift += (_lastPos.y - height) * kDropCatch;
        body_->AddForce(Vector3::up() * lift);
      }
    } else if (u == -1.0f) {
      // A slow loss: going from 13500 down to 4500 takes about 12 s at 750 a second.
      CurEngineForce -= 0.05f * MaxEngineForce * dt;
      if (_takeOff) body_->AddForce(Vector3::down() * (CurEngineForce * kSinkPush));
    } else if (_takeOff) {
      body_->AddForce(Vector3::up() * (body_->mass() * kHoverLift));
    }
  } else {
    // Without controls the engine runs down by 4500 a second, from 13500 to nothing in about 3 s.
    CurEngineForce -= _forceToTakeOff * dt;
  }
  CurEngineForce = Mathf::Clamp(CurEngineForce, 0.0f, MaxEngineForce);
}

void HeliController::Yaw(float dt) {
  if (!EnableControls || touchDown) return;
  float h = Input::GetAxis("Horizontal");
  Vector3 av = body_->angularVelocity();
  if (h > kStickDeadZone || h < -kStickDeadZone) {
    float side = h > 0.0f ? 1.0f : -1.0f;
    body_->SetAngularVelocity(Vector3::Lerp(av, {av.x, side * RotationSpeed, av.z}, dt));
    // The body leans into the turn, one step's worth while it is short of the limit.
    if (copterBody && -side * ClampAngle(copterBody->localEulerAngles().z) < MaxAngle)
      copterBody->Rotate(Vector3::forward() * -side, dt * bodyTiltSpeed);
  } else if (h > -kStickDeadZone && h < kStickDeadZone) {
    // Inside the dead zone the turn dies out, at the default StabilizationForce twice as fast as a
    // turn builds up.
    body_->SetAngularVelocity(Vector3::Lerp(av, {av.x, 0.0f, av.z}, dt * StabilizationForce));
    if (copterBody) {
      Vector3 e = copterBody->localEulerAngles();
      copterBody->SetLocalEulerAngles({e.x, e.y, Mathf::LerpAngle(e.z, 0.0f, dt * bodyTiltBackSpeed)});
    }
  }
}

void HeliController::FlyForward(float dt) {
  if (touchDown) return;
  // The step length is part of the thrust: 600 at full throttle and 0.02 s gives an acceleration
  // of 12, whatever the mass.
  body_->AddForce(transform()->forward() * (moveSpeed * _input[2] * dt), ForceMode::Acceleration);
  if (!copterBody) return;
  float pitch = ClampAngle(copterBody->localEulerAngles().x);
  if (_input[2] > kPitchDeadZone) {
    // The visual lean stops 10 degrees short of MaxAngle, at about 20 by default.
    if (pitch < MaxAngle - 10.0f) copterBody->Rotate(Vector3::right(), dt * bodyTiltSpeed);
  } else if (_input[2] < -kPitchDeadZone) {
    if (pitch > -(MaxAngle - 10.0f)) copterBody->Rotate(Vector3::left(), dt * bodyTiltSpeed);
  } else {
    Vector3 e = copterBody->localEulerAngles();
    copterBody->SetLocalEulerAngles({Mathf::LerpAngle(e.x, 0.0f, dt * bodyTiltBackSpeed), e.y, e.z});
  }
}

void HeliController::TiltToForce(float dt) {
  Vector3 e = transform()->localEulerAngles();
  // Angles past 180 count as negative tilt: with a factor of 2, a pitch of 10 pushes forward with
  // 20 and one of 350 pushes back with 20.
  float forward = e.x <= 180.0f ? e.x * _curAcceleration : -_curAcceleration * (360.0f - e.x);
  body_->AddRelativeForce({0.0f, 0.0f, forward});
  float side = e.z <= 180.0f ? -e.z * _curAcceleration : _curAcceleration * (360.0f - e.z);
  body_->AddRelativeForce({side, 0.0f, 0.0f});
  // Rolled on its side the craft loses its tilt drive, and gains it back slowly.
  if (e.z > 80.0f && e.z < 100.0f && _curAcceleration > 0.0f) _curAcceleration -= 10.0f * dt;
  if (e.z > 260.0f && e.z < 280.0f && _curAcceleration > 0.0f) _curAcceleration -= 10.0f * dt;
  // Runs in the same step as the losses above, so a default factor of 2 fades at a net 8 a second,
  // in about 0.25 s, and needs 1 s to return.
  if (Acceleration > _curAcceleration) _curAcceleration += 2.0f * dt;
}

void HeliController::CorrectTilt(float dt) {
  Vector3 e = transform()->localEulerAngles();
  Vector3 right = transform()->right();
  Vector3 forward = transform()->forward();
  // By default 0.02, so a pitch of 40 aims at a turn rate of -0.8 about the right axis.
  float gain = TiltSpeed * StabilizationForce * 0.01f;
  auto pull = [&](Vector3 target) { body_->SetAngularVelocity(Vector3::Lerp(body_->angularVelocity(), target, dt)); };
  if (e.x > MaxAngle && e.x < 180.0f)
    pull(right * -(gain * e.x));
  else if (e.x > 180.0f && e.x < _minAngle)
    pull(right * (gain * e.x));
  if (e.z > MaxAngle && e.z < 180.0f)
    pull(forward * -(gain * e.z));
  else if (e.z > 180.0f && e.z < _minAngle)
    pull(forward * (gain * e.z));
}

void HeliController::Level(float dt) {
  Vector3 e = transform()->localEulerAngles();
  auto pull = [&](Vector3 target) { body_->SetAngularVelocity(Vector3::Lerp(body_->angularVelocity(), target, dt)); };
  // Unlike CorrectTilt this works inside the limit too, in proportion to the distance from
  // upright: a roll of 10 aims at -1 and one of 350 at 1. Held yaw keys suspend it for roll, and
  // the throttle does so for pitch.
  if (_input[0] == 0.0f && _input[1] == 0.0f) {
    Vector3 forward = transform()->forward();
    if (e.z > 180.0f && e.z < 360.0f)
      pull(forward * ((360.0f - e.z) * 0.1f));
    else if (e.z > 0.0f && e.z < 180.0f)
      pull(forward * -(e.z * 0.1f));
  }
  if (_input[2] == 0.0f && _input[3] == 0.0f) {
    Vector3 right = transform()->right();
    if (e.x > 180.0f && e.x < 360.0f)
      pull(right * ((360.0f - e.x) * 0.1f));
    else if (e.x > 0.0f && e.x < 180.0f)
      pull(right * -(e.x * 0.1f));
  }
}

void HeliController::CapHeight() {
  Vector3 p = transform()->position();
  if (p.y <= MaxHeight) return;
  // A soft ceiling: each step takes back 1 % of the excess, so 130 over a cap of 120 becomes
  // 129.9.
  body_->SetPosition({p.x, Mathf::Lerp(p.y, MaxHeight, 0.01f), p.z});
}

}  // namespace gc
