/*
 * Keeps a body's settings on the component and forwards each change to the physics server while a
 * body exists there. server() decides between the two: it gives null until the component has both
 * a scene and a body id, so settings made earlier stay in the component's fields. Mass, drag and
 * the other settings are read back from those fields, while velocities, pose and centre of mass
 * are read from the server as soon as there is a body, since stepping changes them. Forces, moves
 * and sleep calls have no stored form and do nothing without a body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsScene.h"

namespace gc {

template <>
struct EnumNames<RigidbodyInterpolation> {
  static const std::vector<std::pair<std::string, RigidbodyInterpolation>>& Get() {
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid. A new enumerator needs a row here to have a name.
    static const std::vector<std::pair<std::string, RigidbodyInterpolation>> names{
        {"None", RigidbodyInterpolation::None},
        {"Interpolate", RigidbodyInterpolation::Interpolate},
        {"Extrapolate", RigidbodyInterpolation::Extrapolate}};
    return names;
  }
};

template <>
struct EnumNames<CollisionDetectionMode> {
  static const std::vector<std::pair<std::string, CollisionDetectionMode>>& Get() {
    static const std::vector<std::pair<std::string, CollisionDetectionMode>> names{
        {"Discrete", CollisionDetectionMode::Discrete},
        {"Continuous", CollisionDetectionMode::Continuous},
        {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
        {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}};
    return names;
  }
};

// Properties go through the setters, so a write through reflection also reaches a live body. The
// ranges are declared only here: SetMass and the drag setters pass on what they are given, and the
// server keeps a dynamic body without mass out of the simulation.
GC_REFLECT(Rigidbody, Component) {
  type.Property<float>("mass", &Rigidbody::mass, &Rigidbody::SetMass)
      .Range(0.001, 1e6, "kg")
      .Property<float>("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
      .Range(0, 1000, "1/s")
      .Property<float>("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
      .Range(0, 1000, "1/s")
      .Property<bool>("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
      .Property<bool>("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
      .Property<RigidbodyInterpolation>("interpolation", &Rigidbody::interpolation, &Rigidbody::SetInterpolation)
      .Property<CollisionDetectionMode>("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
                                        &Rigidbody::SetCollisionDetectionMode)
      .Property<int>("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
      .Property<bool>("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
      .Property<float>("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)
      .Property<bool>("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::SetDetectCollisions)
      .Property<Vector3>("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
      .Property<Vector3>("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
      .Property<Vector3>("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass)
      .Method("WakeUp", &Rigidbody::WakeUp)
      .Method("Sleep", &Rigidbody::Sleep)
      .Method("ResetCenterOfMass", &Rigidbody::ResetCenterOfMass);
}

// Callers must test the result on each use. A scene without a body id gives null too, so no call
// goes out with an empty id.
PhysicsWorld* Rigidbody::server() const { return body_ && scene_ ? &scene_->server() : nullptr; }

void Rigidbody::InternalEnable() {
  // Set before the body is added, because server() needs the scene as well as the id.
  scene_ = &PhysicsScene::Of();
  scene_->AddRigidbody(this);
}

void Rigidbody::InternalDisable() {
  // Covers a disable with no enable before it. scene_ keeps its value afterwards, so from then on
  // server() turns on body_ alone.
  if (scene_) scene_->RemoveRigidbody(this);
}

void Rigidbody::SetMass(float mass) {
  desc_.mass = mass;
  if (auto* s = server()) s->SetMass(body_, mass);
}
void Rigidbody::SetDrag(float drag) {
  desc_.drag = drag;
  if (auto* s = server()) s->SetDrag(body_, drag);
}
void Rigidbody::SetAngularDrag(float drag) {
  desc_.angularDrag = drag;
  if (auto* s = server()) s->SetAngularDrag(body_, drag);
}
void Rigidbody::SetUseGravity(bool use) {
  desc_.useGravity = use;
  if (auto* s = server()) s->SetUseGravity(body_, use);
}
void Rigidbody::SetIsKinematic(bool kinematic) {
  desc_.type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  if (auto* s = server()) s->SetType(body_, desc_.type);
}
// The server knows only on or off, so Extrapolate runs the same as Interpolate; interpolation_
// keeps the exact mode for the getter.
void Rigidbody::SetInterpolation(RigidbodyInterpolation mode) {
  interpolation_ = mode;
  desc_.interpolate = mode != RigidbodyInterpolation::None;
  if (auto* s = server()) s->SetInterpolate(body_, desc_.interpolate);
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  // The three modes other than Discrete all become the same flag on the server.
  desc_.continuous = mode != CollisionDetectionMode::Discrete;
  if (auto* s = server()) s->SetContinuous(body_, desc_.continuous);
}
void Rigidbody::SetConstraints(int constraints) {
  // Bits outside FreezeAll are dropped, so the getter may return less than was passed in.
  desc_.constraints = uint32_t(constraints) & FreezeAll;
  if (auto* s = server()) s->SetConstraints(body_, desc_.constraints);
}
// Works on the same bits as SetConstraints and leaves the position bits alone. Passing false
// clears every rotation bit, even if only one axis was frozen, a state for which freezeRotation()
// already returns false.
void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? int(desc_.constraints | FreezeRotation) : int(desc_.constraints & ~FreezeRotation));
}
void Rigidbody::SetMaxAngularVelocity(float w) {
  desc_.maxAngularVelocity = w;
  if (auto* s = server()) s->SetMaxAngularVelocity(body_, w);
}
// Takes the whole body out of the world, so it leaves queries and the step as well as contacts.
// The flag is kept apart from desc_.
void Rigidbody::SetDetectCollisions(bool detect) {
  detectCollisions_ = detect;
  if (auto* s = server()) s->SetBodyEnabled(body_, detect);
}

Vector3 Rigidbody::velocity() const {
  auto* s = server();
  return s ? s->velocity(body_) : pendingVelocity_;
}
// The value goes to one place only: with a body the pending velocity is left untouched, so it does
// not follow the live one.
void Rigidbody::SetVelocity(Vector3 v) {
  if (auto* s = server())
    s->SetVelocity(body_, v);
  else
    pendingVelocity_ = v;
}
Vector3 Rigidbody::angularVelocity() const {
  auto* s = server();
  return s ? s->angularVelocity(body_) : pendingAngularVelocity_;
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (auto* s = server())
    s->SetAngularVelocity(body_, w);
  else
    pendingAngularVelocity_ = w;
}
Vector3 Rigidbody::centerOfMass() const {
  auto* s = server();
  return s ? s->centerOfMass(body_) : com_;
}
void Rigidbody::SetCenterOfMass(Vector3 local) {
  com_ = local;
  // Marks the centre as chosen, which com_ alone cannot show because zero is a valid choice.
  comSet_ = true;
  if (auto* s = server()) s->SetCenterOfMass(body_, local);
}
void Rigidbody::ResetCenterOfMass() {
  comSet_ = false;
  if (auto* s = server()) s->ResetCenterOfMass(body_);
}
Vector3 Rigidbody::worldCenterOfMass() const {
  auto* s = server();
  return s ? s->worldCenterOfMass(body_) : transform()->TransformPoint(com_);
}
Vector3 Rigidbody::position() const {
  auto* s = server();
  return s ? s->pose(body_).position : transform()->position();
}
void Rigidbody::SetPosition(Vector3 p) {
  auto* s = server();
  if (!s) return transform()->SetPosition(p);
  // Teleport takes a whole pose, so the current rotation is read back and passed along.
  // SetRotation does the same with the position, and calling one after the other therefore keeps
  // both changes. Without a body the transform is written instead.
  s->Teleport(body_, {p, s->pose(body_).rotation});
}
Quaternion Rigidbody::rotation() const {
  auto* s = server();
  return s ? s->pose(body_).rotation : transform()->rotation();
}
void Rigidbody::SetRotation(Quaternion q) {
  auto* s = server();
  if (!s) return transform()->SetRotation(q);
  s->Teleport(body_, {s->pose(body_).position, q});
}
// Without a body this ignores the pending velocities and returns a default vector.
Vector3 Rigidbody::GetPointVelocity(Vector3 p) const {
  auto* s = server();
  return s ? s->PointVelocity(body_, p) : Vector3{};
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (auto* s = server()) s->AddForce(body_, f, mode);
}
// Turns the force from the body's frame into world space before handing it on. For a body turned
// 90 degrees about y, a force of (0, 0, 1) is applied as (1, 0, 0).
void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(rotation() * f, mode); }
void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
  if (auto* s = server()) s->AddTorque(body_, t, mode);
}
void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(rotation() * t, mode); }
void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 p, ForceMode mode) {
  if (auto* s = server()) s->AddForceAtPosition(body_, f, p, mode);
}
void Rigidbody::AddExplosionForce(float force, Vector3 p, float radius, float up, ForceMode mode) {
  if (auto* s = server()) s->AddExplosionForce(body_, force, p, radius, up, mode);
}
// Unlike SetPosition, this sets a destination for the next step instead of jumping there, and
// without a body the transform is not touched.
void Rigidbody::MovePosition(Vector3 p) {
  if (auto* s = server()) s->MovePosition(body_, p);
}
void Rigidbody::MoveRotation(Quaternion q) {
  if (auto* s = server()) s->MoveRotation(body_, q);
}
void Rigidbody::WakeUp() {
  if (auto* s = server()) s->WakeUp(body_);
}
void Rigidbody::Sleep() {
  if (auto* s = server()) s->Sleep(body_);
}
bool Rigidbody::IsSleeping() const {
  auto* s = server();
  // Without a body the answer is false.
  return s && s->IsSleeping(body_);
}

}  // namespace gc
