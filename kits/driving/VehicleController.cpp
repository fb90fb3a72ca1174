/*
 * Drives a vehicle from one request per physics step, whoever it comes from: the hero, the traffic
 * driver or nobody. FixedUpdate measures the speed, then Drive turns the request into drive, brake
 * and steering, steps the drivetrain and hands the result to ApplyWheels, and drag and downforce
 * come last. Update handles the wheels' pose, the engine sound and the hero's seat. While enabled,
 * the vehicle is listed in the registry.
 */
#include "kits/driving/VehicleController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "kits/driving/Driver.h"
#include "kits/driving/PlayerDriveInput.h"
#include "kits/driving/VehicleRegistry.h"

namespace gc {
namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kRollingStill = 1.0f;  // m/s: below this the pedal changes direction, not brakes
constexpr float kLimiterBand = 4.0f;   // km/h over which the top-speed limiter closes the throttle

}  // namespace

GC_REFLECT(VehicleController, Script) {
  type.Field("engine", &VehicleController::engine)
      .Field("topSpeed", &VehicleController::topSpeed)
      .Range(1, 400, "km/h")
      .Field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
      .Range(0, 100, "km/h")
      .Field("brakeTorque", &VehicleController::brakeTorque)
      .Range(0, 50000, "N·m")
      .Field("handBrakeTorque", &VehicleController::handBrakeTorque)
      .Range(0, 50000, "N·m")
      .Field("steerSpeed", &VehicleController::steerSpeed)
      .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
      .Range(0, 60, "degrees")
      .Field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle)
      .Range(0, 60, "degrees")
      .Field("dragCoefficient", &VehicleController::dragCoefficient)
      .Field("downforce", &VehicleController::downforce)
      .Field("centerOfMass", &VehicleController::centerOfMass)
      .Field("length", &VehicleController::length)
      .Range(0.5, 30, "m")
      .Field("width", &VehicleController::width)
      .Range(0.3, 10, "m")
      .Field("canControl", &VehicleController::canControl)
      .Field("engineSound", &VehicleController::engineSound)
      .State("speed", &VehicleController::speed)
      .State("engineRpm", &VehicleController::engineRpm)
      .State("currentGear", &VehicleController::currentGear)
      .Field("throttleInput", &VehicleController::throttleInput)
      .Field("steerInput", &VehicleController::steerInput)
      .Field("handBrakeInput", &VehicleController::handBrakeInput)
      .Field("shiftInput", &VehicleController::shiftInput)
      .State("odometer", &VehicleController::odometer);
}

VehicleController::VehicleController() : drivetrain_(engine) {}

void VehicleController::Awake() { body_ = GetComponent<Rigidbody>(); }

void VehicleController::Start() {
  if (body_) body_->SetCenterOfMass(centerOfMass);
  drivetrain_.Reset();
}

void VehicleController::SetDriver(Driver* driver) {
  driver_ = driver;
  if (engineSound && !driver && engineSound->isPlaying()) engineSound->Stop();
}

void VehicleController::SetAiDriven(bool driven) {
  aiDriven_ = driven;
  // Drops the last request, so that traffic driving does not start with old pedal values when it
  // is switched on again.
  if (!driven) aiRequest_ = {};
}

// The hero's input wins over the traffic driver's request. A vehicle that may not be controlled
// gets the same request as one with nobody at the wheel.
DriveRequest VehicleController::CurrentRequest() const {
  if (!canControl) return {0.0f, 0.0f, true, false};
  if (driver_) return PlayerDriveInput::Read();
  if (aiDriven_) return aiRequest_;
  return {0.0f, 0.0f, true, false};  // parked
}

void VehicleController::FixedUpdate() {
  Rigidbody* rb = body_.get();
  if (!rb) return;
  float dt = Time::deltaTime();
  Vector3 velocity = rb->velocity();
  forwardSpeed_ = Vector3::Dot(velocity, transform()->forward());
  speed = velocity.magnitude() * kMsToKmh;
  // Counts distance along the vehicle's own axis, forwards or backwards, while speed also includes
  // sideways sliding.
  odometer += std::fabs(forwardSpeed_) * dt;
  // Forces do not move a kinematic body, so the wheels get zeros and the drivetrain is not
  // stepped; speed and odometer are still kept up above.
  if (rb->isKinematic()) {
    ApplyWheels(0.0f, 0.0f, false, 0.0f, 0.0f);
    return;
  }
  Drive(CurrentRequest(), dt);
  Stabilise(dt);
  ApplyAir();
}

void VehicleController::Drive(const DriveRequest& request, float dt) {
  throttleInput = Mathf::Clamp(request.throttle, -1.0f, 1.0f);
  steerInput = Mathf::MoveTowards(steerInput, Mathf::Clamp(request.steer, -1.0f, 1.0f), steerSpeed * dt);
  handBrakeInput = request.handBrake;
  shiftInput = request.shift;

  // One pedal: it brakes while the vehicle rolls the other way, and drives once it is nearly still.
  float drive = 0.0f, brake = 0.0f;
  // The gear tells which way the vehicle is set to go, and without throttle that direction stays.
  // In a forward gear at -0.5 throttle, rolling forward at 5 m/s brakes with 0.5, while at 0.8 m/s
  // it drives with 0.5 in reverse.
  bool reverse = drivetrain_.gear() < 0;
  if (throttleInput > 0.0f) {
    if (reverse && forwardSpeed_ < -kRollingStill) {
      brake = throttleInput;
    } else {
      drive = throttleInput;
      reverse = false;
    }
  } else if (throttleInput < 0.0f) {
    if (!reverse && forwardSpeed_ > kRollingStill) {
      brake = -throttleInput;
    } else {
      drive = -throttleInput;
      reverse = true;
    }
  }
  float limit = reverse ? maxReverseSpeed : topSpeed;
  // With a limit of 100 km/h the full throttle passes up to 96, half of it at 98 and none from 100
  // on.
  drive *= Mathf::Clamp01((limit - std::fabs(forwardSpeed_) * kMsToKmh) / kLimiterBand);
  if (handBrakeInput) drive = 0.0f;

  float torque = drivetrain_.Step(DrivenWheelRpm(), drive, reverse, shiftInput, dt);
  engineRpm = drivetrain_.rpm();
  currentGear = drivetrain_.gear();
  // With the throttle shut the engine only holds the wheels back, as a brake does: it slows
  // a released vehicle to rest and never pushes it the other way.
  float engineDrag = 0.0f;
  if (drive <= 0.0f) {
    engineDrag = std::fabs(torque);
    torque = 0.0f;
  }

  ApplyWheels(torque, brake, handBrakeInput, steerInput * steerLock(), engineDrag);
}

float VehicleController::steerLock() const {
  // Blends by the share of top speed: a lock of 35 degrees that narrows to 10 is 22.5 at half of
  // top speed. The floor of 1 avoids a division by zero.
  return Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle, Mathf::Clamp01(speed / std::max(topSpeed, 1.0f)));
}

void VehicleController::ApplyAir() {
  Rigidbody* rb = body_.get();
  Vector3 v = rb->velocity();
  float v2 = v.sqrMagnitude();
  if (v2 < 1e-4f) return;
  // Velocity times its own length makes the force grow with the square of speed: at 20 m/s and a
  // coefficient of 0.4 it is 160, against the motion.
  rb->AddForce(v * (-dragCoefficient * std::sqrt(v2)));
  rb->AddForce(transform()->up() * (-downforce * v2));
}

void VehicleController::Update() {
  PoseWheels();
  UpdateEngineSound();
  // The hero is away while he drives: his seat watches for his wish to get out.
  if (Driver* d = driver_.get()) d->WhileDriving(this);
}

void VehicleController::OnEnable() { VehicleRegistry::Of().Add(this); }

void VehicleController::OnDisable() {
  if (auto* registry = World::current().FindService<VehicleRegistry>()) registry->Remove(this);
  // Switched off or taken apart under the driver: he steps out.
  if (Driver* d = driver_.get()) {
    // Cleared before the call, so whatever VehicleLost does with this vehicle finds no driver in
    // it.
    driver_ = nullptr;
    d->VehicleLost(this);
  }
}

void VehicleController::UpdateEngineSound() {
  AudioSource* sound = engineSound.get();
  if (!sound) return;
  if (!driver_) return;
  if (!sound->isPlaying()) {
    sound->SetLoop(true);
    sound->Play();
  }
  float load = drivetrain_.rpm() / engine.redlineRpm;
  // Pitch runs from 0.6 at no revs to 1.8 at the redline, and volume from 0.5 with no throttle to
  // 1 at full throttle either way.
  sound->SetPitch(0.6f + 1.2f * load);
  sound->SetVolume(0.5f + 0.5f * std::fabs(throttleInput));
}

}  // namespace gc
