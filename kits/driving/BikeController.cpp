/*
 * Runs a vehicle with one steered front wheel and one powered rear wheel, adding the torques and
 * forces that keep it upright and turning. Stabilise rights the body, eases the lean and then
 * calls HelpSteering, which reads back the steer angle that ApplyWheels put on the front collider.
 * The lean is separate from the body's roll: Stabilise moves lean_ and PoseWheels turns leanModel
 * by it.
 */
#include "kits/driving/BikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/driving/WheelPose.h"

namespace gc {

GC_REFLECT(BikeController, VehicleController) {
  type.Field("frontWheel", &BikeController::frontWheel)
      .Field("rearWheel", &BikeController::rearWheel)
      .Field("leanModel", &BikeController::leanModel)
      .Field("maxLean", &BikeController::maxLean)
      .Field("fullLeanSpeed", &BikeController::fullLeanSpeed)
      .Field("uprightStrength", &BikeController::uprightStrength)
      .Field("uprightDamping", &BikeController::uprightDamping)
      .Field("yawResponse", &BikeController::yawResponse)
      .Field("maxLateralAccel", &BikeController::maxLateralAccel)
      .Field("sideGrip", &BikeController::sideGrip);
}

BikeController::BikeController() {
  // A light bike: less torque, fewer and longer gears, a lower top speed than a car.
  engine.maxTorque = 95.0f;
  engine.peakRpm = 7500.0f;
  engine.redlineRpm = 10500.0f;
  engine.upshiftRpm = 9000.0f;
  engine.downshiftRpm = 4000.0f;
  engine.gearRatios = {2.8f, 1.9f, 1.45f, 1.15f, 0.95f};
  engine.finalDrive = 5.2f;
  topSpeed = 130.0f;
  maxReverseSpeed = 8.0f;
  brakeTorque = 1200.0f;
  handBrakeTorque = 1500.0f;
  maxSteerAngle = 30.0f;
  highSpeedSteerAngle = 6.0f;
  dragCoefficient = 0.3f;
  downforce = 0.3f;
  centerOfMass = {0.0f, -0.2f, 0.0f};
  length = 2.1f;
  width = 0.8f;
}

void BikeController::Awake() {
  VehicleController::Awake();
  // Wheels already set are kept, and only an empty slot is filled, by the first collider found on
  // its side of the origin. One at exactly z = 0 counts as rear.
  if (frontWheel && rearWheel) return;
  for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) {
    bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0.0f;
    if (front && !frontWheel)
      frontWheel = w;
    else if (!front && !rearWheel)
      rearWheel = w;
  }
}

void BikeController::ApplyWheels(float driveTorque, float brake, bool handBrake, float steerAngle, float engineDrag) {
  if (WheelCollider* f = frontWheel.get()) {
    f->SetMotorTorque(0.0f);
    f->SetBrakeTorque(brake * brakeTorque);
    f->SetSteerAngle(steerAngle);
  }
  if (WheelCollider* r = rearWheel.get()) {
    r->SetMotorTorque(driveTorque);
    // Engine drag goes in as brake torque, so it slows the rear wheel whichever way that turns.
    r->SetBrakeTorque(brake * brakeTorque + (handBrake ? handBrakeTorque : 0.0f) + engineDrag);
  }
}

float BikeController::DrivenWheelRpm() const { return rearWheel ? rearWheel->rpm() : 0.0f; }

void BikeController::Stabilise(float dt) {
  Rigidbody* rb = body();
  Transform* t = transform();
  Vector3 forward = t->forward();
  Vector3 upright = Vector3::ProjectOnPlane(Vector3::up(), forward);
  // Here the forward axis is almost vertical, so roll has no usable reference direction. Leaving
  // early also skips the lean and the steering help for this step.
  if (upright.sqrMagnitude() < 1e-4f) return;  // standing on its nose or tail
  float roll = Vector3::SignedAngle(upright, t->up(), forward) * Mathf::Deg2Rad;
  float rollRate = Vector3::Dot(rb->angularVelocity(), forward);
  // A damped spring about the forward axis. With the default strength, 0.1 rad of roll at rest
  // gives 6 rad/s² back towards upright; Acceleration mode makes that independent of the bike's
  // mass.
  rb->AddTorque(forward * (-roll * uprightStrength - rollRate * uprightDamping), ForceMode::Acceleration);
  // Full right steering at 15 km/h, half of fullLeanSpeed, asks for -14 degrees with the defaults;
  // the next line approaches that at no more than 90 degrees a second.
  float wanted = -steerInput * maxLean * Mathf::Clamp01(speed / fullLeanSpeed);
  lean_ = Mathf::MoveTowards(lean_, wanted, 90.0f * dt);
  HelpSteering();
}

void BikeController::HelpSteering() {
  WheelCollider* front = frontWheel.get();
  WheelCollider* rear = rearWheel.get();
  // Both tyres must touch the ground, otherwise the bike could be steered in mid-air.
  if (!front || !rear || !front->isGrounded() || !rear->isGrounded()) return;
  Rigidbody* rb = body();
  Transform* t = transform();
  float wheelBase = std::max(0.5f, Vector3::Distance(front->transform()->position(), rear->transform()->position()));
  float v = forwardSpeed();
  float wanted = v / wheelBase * std::tan(front->steerAngle() * Mathf::Deg2Rad);
  // Lateral acceleration is speed times yaw rate, so at 20 m/s a limit of 8 m/s² allows 0.4 rad/s.
  // Near standstill the division would blow up, so the wanted rate limits itself instead.
  float limit = std::fabs(v) > 0.5f ? maxLateralAccel / std::fabs(v) : std::fabs(wanted);
  wanted = Mathf::Clamp(wanted, -limit, limit);
  Vector3 up = t->up();
  float yawRate = Vector3::Dot(rb->angularVelocity(), up);
  rb->AddTorque(up * ((wanted - yawRate) * yawResponse), ForceMode::Acceleration);
  float slip = Vector3::Dot(rb->velocity(), t->right());
  rb->AddForce(t->right() * (-slip * sideGrip), ForceMode::Acceleration);
}

void BikeController::PoseWheels() {
  if (frontWheel) PoseWheelModel(*frontWheel);
  if (rearWheel) PoseWheelModel(*rearWheel);
  if (leanModel) leanModel->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, lean_));
}

}  // namespace gc
