/*
 * Holds one wheel's settings in a WheelDesc, with its motor torque, brake torque and steering
 * angle kept beside it as input that changes while driving. The inline getters answer from these
 * private fields, and PhysicsScene, as a friend, can reach them directly.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace gc {

// WheelModel turns such a pair into load as spring * compression + damper * rate. With these
// defaults, 0.1 of compression growing at 0.2 per second gives 3500 + 900 = 4400.
struct JointSpring {
  float spring = 35000.0f;
  float damper = 4500.0f;
};

// What a wheel stands on.
struct WheelHit {
  Vector3 point, normal;
  float forwardSlip = 0.0f, sidewaysSlip = 0.0f;
  Collider* collider = nullptr;
};

// A suspension-and-tyre wheel of the nearest body above it, cast along the body's down axis.
class WheelCollider : public Collider {
 public:
  Vector3 center() const { return desc_.center; }
  void SetCenter(Vector3 center);
  float radius() const { return desc_.radius; }
  void SetRadius(float radius);
  float mass() const { return desc_.mass; }
  void SetMass(float mass);
  float suspensionDistance() const { return desc_.suspensionDistance; }
  void SetSuspensionDistance(float distance);
  // Built afresh from two fields of desc_, so changing the returned copy leaves the wheel as it
  // was.
  JointSpring suspensionSpring() const { return {desc_.spring, desc_.damper}; }
  void SetSuspensionSpring(JointSpring spring);
  float forceAppPointDistance() const { return desc_.forceAppPointDistance; }
  void SetForceAppPointDistance(float distance);
  WheelFrictionCurve forwardFriction() const { return desc_.forwardFriction; }
  void SetForwardFriction(WheelFrictionCurve curve);
  WheelFrictionCurve sidewaysFriction() const { return desc_.sidewaysFriction; }
  void SetSidewaysFriction(WheelFrictionCurve curve);

  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float torque);
  float brakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float torque);
  float steerAngle() const { return steerAngle_; }
  void SetSteerAngle(float degrees);

  float rpm() const;
  bool isGrounded() const;
  // The wheel's centre and turn, for placing its visible model.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  bool GetGroundHit(WheelHit& hit) const;

  const WheelDesc& desc() const { return desc_; }
  WheelId wheelId() const { return wheel_; }

 protected:
  // A wheel reports that it has no shape of its own; its contact comes from a ray.
  bool BuildShape(ShapeDesc&) const override { return false; }

 private:
  friend class PhysicsScene;
  void PushInput();
  WheelDesc desc_;
  float motorTorque_ = 0.0f, brakeTorque_ = 0.0f, steerAngle_ = 0.0f;
  WheelId wheel_;
};

}  // namespace gc
