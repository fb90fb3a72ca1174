#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/session/HelicopterControls.h"
#include "game/session/VehicleSeat.h"

namespace gc {

class Rigidbody;

// Flies the helicopter the hero has boarded. The engine force spools between 0 and
// `MaxEngineForce`: below 30 % the helicopter sits on the ground, above it lift and steering act,
// and with the climb axis idle the engine settles at 90 % and hovers. The stick yaws and flies
// forward while the visual body (`copterBody`) leans into the move; the whole craft levels
// itself, and speed and height are capped. `landed` says it rests on the ground.
class HeliController : public Script, public VehicleSeat, public HelicopterControls {
 public:
  // --- scene configuration ---
  bool EnableControls = true;
  bool MouseControl = false;
  float MaxHeight = 120.0f;
  float MaxSpeed = 30.0f;
  float moveSpeed = 600.0f;
  float MaxAngle = 30.0f;
  float MaxEngineForce = 15000.0f;
  float Acceleration = 2.0f;
  float RotationSpeed = 1.2f;  // yaw rate aimed at, radians per second
  float TiltSpeed = 1.0f;
  float bodyTiltSpeed = 30.0f;  // degrees per second
  float bodyTiltBackSpeed = 2.0f;
  float rayDistanceDown = 1.0f;
  float StabilizationForce = 2.0f;
  Ref<Transform> copterBody;
  // Layers the ground ray sees (the helicopter's own colliders never count).
  int groundLayers = -1;

  // --- state ---
  float CurEngineForce = 1300.0f;
  float _curAcceleration = 0.0f;
  float _minAngle = 330.0f;
  float _forceToTakeOff = 0.0f;
  bool _takeOff = false;
  bool _anyInput = false;
  bool landed = false;
  bool touchDown = false;
  std::array<float, 4> _input{};  // yaw right, yaw left, throttle forward, pitch back
  Vector3 _lastPos;
  RaycastHit hit;
  Ref<GameObject> _heliPivot;

  float GetEngineForceValue() const;
  void RotateAround(float force);
  void EngineSlowDown(float value);
  static float ClampAngle(float angle);

  void SetBoarded(bool boarded) override;
  bool hasLanded() const override { return landed; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ReadInput();
  void ProbeGround();
  void RunEngine(float dt);
  void Yaw(float dt);
  void FlyForward(float dt);
  void TiltToForce(float dt);
  void CorrectTilt(float dt);
  void Level(float dt);
  void CapHeight();
  Rigidbody* body_ = nullptr;
};

}  // namespace gc
