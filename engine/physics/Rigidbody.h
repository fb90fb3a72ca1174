#pragma once
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace gc {

class PhysicsScene;
class PhysicsWorld;

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// A body that physics moves. Colliders on its object and on children without a body of their
// own join it. The body writes its pose to the transform after each step; writing the transform
// of a dynamic body teleports it (keeping its velocity), a kinematic body follows its transform.
class Rigidbody : public Component {
 public:
  float mass() const { return desc_.mass; }
  void SetMass(float mass);
  float drag() const { return desc_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return desc_.angularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return desc_.useGravity; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return desc_.type == BodyType::Kinematic; }
  void SetIsKinematic(bool kinematic);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation mode);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  int constraints() const { return int(desc_.constraints); }
  void SetConstraints(int constraints);
  bool freezeRotation() const { return (desc_.constraints & FreezeRotation) == FreezeRotation; }
  void SetFreezeRotation(bool freeze);
  float maxAngularVelocity() const { return desc_.maxAngularVelocity; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vector3 angularVelocity);
  // Body-local; until set it follows the colliders.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // The body's own pose, which may differ from the transform between steps.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // Kinematic bodies move there during the next step, pushing what they meet.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  void WakeUp();
  void Sleep();
  bool IsSleeping() const;

  BodyId bodyId() const { return body_; }

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  friend class PhysicsScene;
  PhysicsWorld* server() const;
  BodyDesc desc_{"", BodyType::Dynamic};
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  bool detectCollisions_ = true;
  bool comSet_ = false;
  Vector3 com_;
  Vector3 pendingVelocity_, pendingAngularVelocity_;  // set before the body exists
  BodyId body_;
  PhysicsScene* scene_ = nullptr;
  unsigned writtenChange_ = 0;  // the transform's change count after physics last wrote it
};

}  // namespace gc
