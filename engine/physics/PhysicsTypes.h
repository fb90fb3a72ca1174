#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

// Handles into a PhysicsWorld. A handle whose object was removed stops resolving
// (its generation no longer matches), so a stale one is harmless.
struct PhysicsHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  explicit operator bool() const { return generation != 0; }
  bool operator==(const PhysicsHandle&) const = default;
  uint64_t key() const { return (uint64_t(generation) << 32) | index; }
};
struct BodyId : PhysicsHandle {};
struct ShapeId : PhysicsHandle {};
struct WheelId : PhysicsHandle {};
struct JointId : PhysicsHandle {};

enum class BodyType { Static, Kinematic, Dynamic };

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query reports trigger shapes: as the world's setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Axes a dynamic body may not move along or turn about (world axes).
enum RigidbodyConstraints : uint32_t {
  FreezeNone = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycastLayer = 2;
// Every layer but the ignore-ray-casts one.
inline constexpr uint32_t kDefaultQueryMask = kAllLayers & ~(1u << kIgnoreRaycastLayer);

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

struct AxisBox {
  Vector3 min, max;
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

enum class ShapeType { Box, Sphere, Capsule, Mesh };

// One collider of a body, placed in the body's local frame.
struct ShapeDesc {
  ShapeType type = ShapeType::Box;
  Vector3 center;
  Quaternion rotation;
  Vector3 size = Vector3::one();  // box: full edge lengths
  float radius = 0.5f;            // sphere, capsule
  float height = 2.0f;            // capsule: end to end, caps included
  int direction = 1;              // capsule axis: 0 = x, 1 = y, 2 = z
  bool isTrigger = false;
  int layer = 0;
  uint64_t userId = 0;  // handed back in hits and events
};

// A part of a static triangle mesh: one building, say, with its own layer and id.
struct MeshPart {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  int layer = 0;
  uint64_t userId = 0;
};

struct BodyDesc {
  std::string name;  // used in log lines about this body
  BodyType type = BodyType::Static;
  Pose pose;
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool interpolate = false;
  bool continuous = false;  // swept motion for small fast bodies
  uint32_t constraints = FreezeNone;
  float maxAngularVelocity = 7.0f;  // radians per second
  uint64_t userId = 0;
};

// A ball-and-socket joint with limits, as a shoulder or a knee: body B may swing away from the
// twist axis by at most `swing` degrees and turn about it by at most `twist`. Pivot and axis are
// given in world space at the moment the joint is made; the two bodies do not collide with
// each other while it holds.
struct JointDesc {
  BodyId a, b;
  Vector3 pivot;
  Vector3 axis = Vector3::up();
  float swing = 45.0f;
  float twist = 20.0f;
};

struct PhysicsContact {
  Vector3 point;
  Vector3 normal;  // from shape B towards shape A
  float separation = 0.0f;
};

enum class ContactEventType { Enter, Stay, Exit };

// One event per shape pair per step. A is the shape with the lower handle index.
struct ContactEvent {
  static constexpr int kMaxContacts = 4;
  ContactEventType type = ContactEventType::Enter;
  bool trigger = false;
  ShapeId shapeA, shapeB;
  BodyId bodyA, bodyB;
  uint64_t userA = 0, userB = 0;  // the shapes' user ids
  Vector3 relativeVelocity;       // velocity of A minus velocity of B before the step
  int contactCount = 0;
  PhysicsContact contacts[kMaxContacts];
};

struct QueryHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  ShapeId shape;
  BodyId body;
  uint64_t userId = 0;  // of the shape
  int layer = 0;
};

struct OverlapHit {
  ShapeId shape;
  BodyId body;
  uint64_t userId = 0;
  float distance = 0.0f;  // from the query centre to the shape
};

// A suspension-and-tyre wheel on a dynamic body, cast along the body's down axis.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;
};

struct WheelDesc {
  Vector3 center;  // body-local wheel centre at full extension
  float radius = 0.5f;
  float mass = 20.0f;
  float suspensionDistance = 0.3f;
  float spring = 35000.0f;
  float damper = 4500.0f;
  float forceAppPointDistance = 0.0f;  // height above the contact where tyre forces act
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  int layer = 0;  // the ray meets what this layer collides with
  uint64_t userId = 0;
};

struct WheelState {
  bool isGrounded = false;
  float rpm = 0.0f;
  float compression = 0.0f;  // metres of travel used
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Vector3 hitPoint, hitNormal;
  ShapeId hitShape;
  Pose wheelPose;  // world pose of the wheel centre, spin and steer included
};

}  // namespace gc
