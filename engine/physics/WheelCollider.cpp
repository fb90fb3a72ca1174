/*
 * Carries a wheel's setup and drive inputs to the physics server and reads its simulated state
 * back. Setup values are kept in a description and announced as collider changes, while torques
 * and steering are stored and pushed straight to the server. Without both a physics scene and a
 * wheel handle, inputs just wait in their fields and the readers fall back to zero rpm, no ground
 * contact and a pose taken from the transform.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsScene.h"

namespace gc {

// Has to stand before the reflection block below, because a specialisation must be declared before
// the first use that would instantiate the general template.
template <>
struct ValueTraits<WheelFrictionCurve> {
  static const char* Name() { return "wheel friction curve"; }
  static void Read(const Json& j, WheelFrictionCurve& v, LoadContext& ctx) {
    if (!j.is_object())
      ThrowFieldType("object of extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness", j);
    // Keys left out keep the value the curve already had, so an object with only stiffness changes
    // that alone. An unknown key throws, which exposes misspelt names instead of dropping them.
    for (const auto& [key, value] : j.items()) {
      float* field = key == "extremumSlip"     ? &v.extremumSlip
                     : key == "extremumValue"  ? &v.extremumValue
                     : key == "asymptoteSlip"  ? &v.asymptoteSlip
                     : key == "asymptoteValue" ? &v.asymptoteValue
                     : key == "stiffness"      ? &v.stiffness
                                               : nullptr;
      if (!field) throw FieldError("unknown friction value \"" + key + "\"");
      ValueTraits<float>::Read(value, *field, ctx);
    }
  }
  static Json Write(const WheelFrictionCurve& v) {
    return {{"extremumSlip", v.extremumSlip},
            {"extremumValue", v.extremumValue},
            {"asymptoteSlip", v.asymptoteSlip},
            {"asymptoteValue", v.asymptoteValue},
            {"stiffness", v.stiffness}};
  }
  // The clone map goes unused because these values are numbers, with no object references to
  // redirect.
  static void Copy(WheelFrictionCurve& d, const WheelFrictionCurve& s, const CloneMap&) { d = s; }
};

template <>
struct ValueTraits<JointSpring> {
  static const char* Name() { return "spring"; }
  static void Read(const Json& j, JointSpring& v, LoadContext& ctx) {
    if (!j.is_object()) ThrowFieldType("object of spring and damper", j);
    for (const auto& [key, value] : j.items()) {
      // Past this check a key that is not spring must be damper, which the choice on the next line
      // relies on.
      if (key != "spring" && key != "damper") throw FieldError("unknown spring value \"" + key + "\"");
      ValueTraits<float>::Read(value, key == "spring" ? v.spring : v.damper, ctx);
    }
  }
  static Json Write(const JointSpring& v) { return {{"spring", v.spring}, {"damper", v.damper}}; }
  static void Copy(JointSpring& d, const JointSpring& s, const CloneMap&) { d = s; }
};

GC_REFLECT(WheelCollider, Collider) {
  // Registered through setters rather than as raw fields, so a value set by reflection reaches the
  // server or marks the collider changed just as a call from code does.
  type.Property<Vector3>("center", &WheelCollider::center, &WheelCollider::SetCenter)
      .Property<float>("radius", &WheelCollider::radius, &WheelCollider::SetRadius)
      .Property<float>("mass", &WheelCollider::mass, &WheelCollider::SetMass)
      .Property<float>("suspensionDistance", &WheelCollider::suspensionDistance, &WheelCollider::SetSuspensionDistance)
      .Property<JointSpring>("suspensionSpring", &WheelCollider::suspensionSpring, &WheelCollider::SetSuspensionSpring)
      .Property<float>("forceAppPointDistance", &WheelCollider::forceAppPointDistance,
                       &WheelCollider::SetForceAppPointDistance)
      .Property<WheelFrictionCurve>("forwardFriction", &WheelCollider::forwardFriction,
                                    &WheelCollider::SetForwardFriction)
      .Property<WheelFrictionCurve>("sidewaysFriction", &WheelCollider::sidewaysFriction,
                                    &WheelCollider::SetSidewaysFriction)
      .Property<float>("motorTorque", &WheelCollider::motorTorque, &WheelCollider::SetMotorTorque)
      .Property<float>("brakeTorque", &WheelCollider::brakeTorque, &WheelCollider::SetBrakeTorque)
      .Property<float>("steerAngle", &WheelCollider::steerAngle, &WheelCollider::SetSteerAngle);
}

void WheelCollider::SetCenter(Vector3 c) { Change(desc_.center, c); }
void WheelCollider::SetRadius(float r) { Change(desc_.radius, r); }
void WheelCollider::SetMass(float m) { Change(desc_.mass, m); }
void WheelCollider::SetSuspensionDistance(float d) { Change(desc_.suspensionDistance, d); }
// The description keeps spring and damper as separate floats, so both are written first and
// announced with a single ShapeChanged, even when neither differs.
void WheelCollider::SetSuspensionSpring(JointSpring s) {
  desc_.spring = s.spring;
  desc_.damper = s.damper;
  ShapeChanged();
}
void WheelCollider::SetForceAppPointDistance(float d) { Change(desc_.forceAppPointDistance, d); }
void WheelCollider::SetForwardFriction(WheelFrictionCurve c) { Change(desc_.forwardFriction, c); }
void WheelCollider::SetSidewaysFriction(WheelFrictionCurve c) { Change(desc_.sidewaysFriction, c); }

// The field is stored before the push because PushInput reads the fields, not an argument; the
// brake and steering setters follow the same order.
void WheelCollider::SetMotorTorque(float t) {
  motorTorque_ = t;
  PushInput();
}
void WheelCollider::SetBrakeTorque(float t) {
  brakeTorque_ = t;
  PushInput();
}
void WheelCollider::SetSteerAngle(float a) {
  steerAngle_ = a;
  PushInput();
}

// The server takes all three inputs in one call, so changing one sends the stored values of the
// others again. With no scene or wheel yet, nothing is sent and the fields keep the latest values.
void WheelCollider::PushInput() {
  if (auto* scene = PhysicsScene::Find(); scene && wheel_)
    scene->server().SetWheelInput(wheel_, motorTorque_, brakeTorque_, steerAngle_);
}

float WheelCollider::rpm() const {
  auto* scene = PhysicsScene::Find();
  return scene && wheel_ ? scene->server().wheelState(wheel_).rpm : 0.0f;
}

bool WheelCollider::isGrounded() const {
  auto* scene = PhysicsScene::Find();
  return scene && wheel_ && scene->server().wheelState(wheel_).isGrounded;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  auto* scene = PhysicsScene::Find();
  if (!scene || !wheel_) {
    // Stands in for the simulated pose: the wheel's centre in world space with the object's own
    // rotation, so suspension travel, steering and spin do not show.
    position = transform()->TransformPoint(desc_.center);
    rotation = transform()->rotation();
    return;
  }
  const Pose& pose = scene->server().wheelState(wheel_).wheelPose;
  position = pose.position;
  rotation = pose.rotation;
}

// The hit is written only on success; on false the caller's struct keeps whatever it held, so the
// result has to be checked first.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  auto* scene = PhysicsScene::Find();
  if (!scene || !wheel_) return false;
  const WheelState& s = scene->server().wheelState(wheel_);
  if (!s.isGrounded) return false;
  // The server knows only shapes, so the scene maps the struck one back to its collider.
  hit = {s.hitPoint, s.hitNormal, s.forwardSlip, s.sidewaysSlip, scene->ColliderOf(s.hitShape)};
  return true;
}

}  // namespace gc
