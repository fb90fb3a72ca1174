#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/driving/DriveRequest.h"
#include "kits/driving/Drivetrain.h"
#include "kits/driving/EngineSettings.h"

namespace gc {

class AudioSource;
class Driver;
class Rigidbody;

// What cars and bikes share: the engine and gearbox, the throttle, brake and steering logic,
// the top speed, the speed in km/h, and where the request comes from. A vehicle the hero
// drives takes the player's request; one the traffic driver runs takes its request; any
// other stands with its hand brake on. A kinematic vehicle does nothing (scripted scenes place
// it by writing its transform).
class VehicleController : public Script {
 public:
  // --- settings
  EngineSettings engine;
  float topSpeed = 160.0f;            // km/h
  float maxReverseSpeed = 35.0f;      // km/h
  float brakeTorque = 2400.0f;        // N·m per wheel at full pedal
  float handBrakeTorque = 4000.0f;    // N·m per rear wheel
  float steerSpeed = 3.0f;            // the wheel's travel, full lock per second
  float maxSteerAngle = 35.0f;        // degrees, at a standstill
  float highSpeedSteerAngle = 10.0f;  // degrees, at top speed
  float dragCoefficient = 0.42f;      // air drag, N per (m/s)²
  float downforce = 1.0f;             // N per (m/s)²
  Vector3 centerOfMass{0.0f, -0.35f, 0.0f};
  float length = 4.4f;  // metres, bumper to bumper, for keeping distance
  float width = 1.8f;
  bool canControl = true;        // false holds the vehicle as if parked
  Ref<AudioSource> engineSound;  // pitched with the engine; sounds while the player drives

  // --- state, kept up to date every physics step
  float speed = 0.0f;  // km/h, however the vehicle moves
  float engineRpm = 0.0f;
  int currentGear = 1;  // -1 reverse
  float throttleInput = 0.0f;
  float steerInput = 0.0f;  // -1..1, eased toward the request
  bool handBrakeInput = false;
  bool shiftInput = false;
  float odometer = 0.0f;  // metres driven

  Rigidbody* body() const { return body_.get(); }
  // Along the vehicle's forward axis, m/s (negative when rolling back).
  float forwardSpeed() const { return forwardSpeed_; }
  const Drivetrain& drivetrain() const { return drivetrain_; }
  // How far the wheel turns at full lock now: less the faster the vehicle goes.
  float steerLock() const;

  // The hero in the seat, or none.
  Driver* driver() const { return driver_.get(); }
  bool isPlayerDriven() const { return bool(driver_); }
  void SetDriver(Driver* driver);

  // The traffic driver's hold on the vehicle and its latest request.
  bool isAiDriven() const { return aiDriven_; }
  void SetAiDriven(bool driven);
  void SetAiRequest(const DriveRequest& request) { aiRequest_ = request; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  VehicleController();
  // The subclass's wheels: drive torque for all driven wheels together (N·m), foot brake
  // 0..1, the hand brake, the steering angle in degrees, and the engine's hold on the driven
  // wheels together with the throttle shut (N·m, applied as a brake).
  virtual void ApplyWheels(float driveTorque, float brake, bool handBrake, float steerAngle, float engineDrag) = 0;
  // The driven wheels' mean rpm, positive rolling forwards.
  virtual float DrivenWheelRpm() const = 0;
  // Places the visible wheels on their colliders.
  virtual void PoseWheels() {}
  // Extra forces of the kind (a bike keeps itself upright).
  virtual void Stabilise(float dt) {}

 private:
  DriveRequest CurrentRequest() const;
  void Drive(const DriveRequest& request, float dt);
  void ApplyAir();
  void UpdateEngineSound();

  Drivetrain drivetrain_;
  Ref<Rigidbody> body_;
  Ref<Driver> driver_;
  bool aiDriven_ = false;
  DriveRequest aiRequest_;
  float forwardSpeed_ = 0.0f;
};

}  // namespace gc
