#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsTypes.h"

namespace gc {

// The physics server: bodies, shapes, wheels, contact events and queries on Bullet.
// It knows nothing of game objects; the component layer maps its user ids back.
// Bad input (a zero-sized shape, a dynamic body without mass, a NaN pose or force) is
// logged with the body's name and keeps that body out of the simulation until mended.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- world settings
  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  const LayerMatrix& layers() const;
  void SetLayers(const LayerMatrix& layers);
  void SetLayerCollision(int a, int b, bool collide);
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);

  // --- bodies
  BodyId CreateBody(const BodyDesc& desc);
  void DestroyBody(BodyId body);  // reports exits for what it touched
  bool Exists(BodyId body) const;
  // True when the body takes part in the step (its input is sound and it is enabled).
  bool IsSimulated(BodyId body) const;
  const std::string& name(BodyId body) const;
  uint64_t userId(BodyId body) const;

  BodyType type(BodyId body) const;
  void SetType(BodyId body, BodyType type);
  // Leaves the body out of the world (no contacts, no queries) without forgetting it.
  void SetBodyEnabled(BodyId body, bool enabled);

  Pose pose(BodyId body) const;
  // Moves the body at once; a dynamic body keeps its velocity.
  void Teleport(BodyId body, const Pose& pose);
  // Kinematic bodies: reach this pose by the end of the next step, pushing what is in the way.
  void MovePosition(BodyId body, Vector3 position);
  void MoveRotation(BodyId body, Quaternion rotation);
  // The pose between the last two steps; alpha 0 is the previous step, 1 the latest.
  Pose InterpolatedPose(BodyId body, float alpha) const;

  Vector3 velocity(BodyId body) const;
  void SetVelocity(BodyId body, Vector3 velocity);
  Vector3 angularVelocity(BodyId body) const;  // radians per second
  void SetAngularVelocity(BodyId body, Vector3 angularVelocity);
  Vector3 PointVelocity(BodyId body, Vector3 worldPoint) const;

  float mass(BodyId body) const;
  void SetMass(BodyId body, float mass);
  float drag(BodyId body) const;
  void SetDrag(BodyId body, float drag);
  float angularDrag(BodyId body) const;
  void SetAngularDrag(BodyId body, float angularDrag);
  bool useGravity(BodyId body) const;
  void SetUseGravity(BodyId body, bool use);
  uint32_t constraints(BodyId body) const;
  void SetConstraints(BodyId body, uint32_t constraints);
  float maxAngularVelocity(BodyId body) const;
  void SetMaxAngularVelocity(BodyId body, float radiansPerSecond);
  bool interpolate(BodyId body) const;
  void SetInterpolate(BodyId body, bool interpolate);
  bool continuous(BodyId body) const;
  void SetContinuous(BodyId body, bool continuous);
  // Body-local centre of mass; until set it follows the solid shapes.
  Vector3 centerOfMass(BodyId body) const;
  void SetCenterOfMass(BodyId body, Vector3 localPoint);
  void ResetCenterOfMass(BodyId body);
  Vector3 worldCenterOfMass(BodyId body) const;

  void AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyId body, Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `centre`, falling off linearly to nothing at `radius`
  // (radius 0: full force at any distance). The push aims from a point `upwardsModifier`
  // below the centre, so the body is thrown upwards too.
  void AddExplosionForce(BodyId body, float force, Vector3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void WakeUp(BodyId body);
  void Sleep(BodyId body);
  bool IsSleeping(BodyId body) const;

  // --- shapes
  ShapeId AddShape(BodyId body, const ShapeDesc& desc);
  void RemoveShape(ShapeId shape);  // reports exits for what it touched
  bool Exists(ShapeId shape) const;
  const ShapeDesc& desc(ShapeId shape) const;
  // Changes size, kind, centre or flags in place; overlaps are checked again next step.
  void SetShape(ShapeId shape, const ShapeDesc& desc);
  void SetShapeEnabled(ShapeId shape, bool enabled);
  bool shapeEnabled(ShapeId shape) const;
  BodyId shapeBody(ShapeId shape) const;
  AxisBox shapeBounds(ShapeId shape) const;  // world axis-aligned box

  // A static triangle mesh joins the world's merged bounding-volume mesh, which is rebuilt
  // before the next step or query. Vertices are given in the mesh's own frame.
  ShapeId AddStaticMesh(const std::string& name, const Pose& pose, const MeshPart& part);

  // --- joints (a joint goes with either of its bodies)
  JointId CreateJoint(const JointDesc& desc);
  void DestroyJoint(JointId joint);
  bool Exists(JointId joint) const;

  // --- stepping
  void Step(float dt);
  // Every event since the last call: those of the steps run, and the exits of shapes
  // removed or disabled in between, in the order they happened.
  std::vector<ContactEvent> TakeEvents();

  // --- queries (mask: layer bits; the default leaves out the ignore-ray-casts layer)
  bool Raycast(Vector3 origin, Vector3 direction, QueryHit& hit, float maxDistance = Mathf::Infinity,
               uint32_t mask = kDefaultQueryMask,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Every shape along the ray, nearest first.
  std::vector<QueryHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                   uint32_t mask = kDefaultQueryMask,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  bool Linecast(Vector3 from, Vector3 to, QueryHit& hit, uint32_t mask = kDefaultQueryMask,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, QueryHit& hit, float maxDistance = Mathf::Infinity,
                  uint32_t mask = kDefaultQueryMask,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Shapes touching the sphere, nearest first.
  std::vector<OverlapHit> OverlapSphere(Vector3 centre, float radius, uint32_t mask = kAllLayers,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

  // --- wheels
  WheelId AddWheel(BodyId body, const WheelDesc& desc);
  void RemoveWheel(WheelId wheel);
  bool Exists(WheelId wheel) const;
  const WheelDesc& desc(WheelId wheel) const;
  void SetWheel(WheelId wheel, const WheelDesc& desc);
  // Torques in newton metres, steer angle in degrees about the body's up axis.
  void SetWheelInput(WheelId wheel, float motorTorque, float brakeTorque, float steerAngle);
  const WheelState& wheelState(WheelId wheel) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace gc
