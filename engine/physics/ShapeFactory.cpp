/*
 * Checks shape descriptions, turns boxes, spheres and capsules into Bullet shapes, and works out
 * their volume and whether they hold a point. Problem is the gate: the other methods do not check
 * their input, so a description has to pass it first. Sizes are full extents and a capsule's
 * height includes its caps, while Bullet takes half extents and the cylinder part alone. Centre
 * and rotation are checked but not applied here.
 */
#include "engine/physics/ShapeFactory.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/LayerMatrix.h"

namespace gc {

namespace {

// Bullet keeps a box's margin inside its extents; thin boxes need a thinner margin.
constexpr float kMaxMargin = 0.04f;

// NaN and infinity fail here too, so neither reaches Bullet through a description that passed
// Problem.
bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }

// Height 2 with radius 0.5 leaves a cylinder of 1. Height 0.8 gives 0 instead of -0.2, so that
// capsule becomes a plain sphere 1.0 tall.
float CylinderLength(const ShapeDesc& d) { return std::max(0.0f, d.height - 2.0f * d.radius); }

}  // namespace

std::string ShapeFactory::Problem(const ShapeDesc& d) {
  if (!d.center.IsFinite() || !bt::IsFinite(d.rotation)) return "its centre or rotation is not a finite number";
  if (!LayerMatrix::IsValidLayer(d.layer)) return "layer " + std::to_string(d.layer) + " is outside 0..31";
  switch (d.type) {
    case ShapeType::Box:
      if (!Positive(d.size.x) || !Positive(d.size.y) || !Positive(d.size.z))
        return "box size (" + std::to_string(d.size.x) + ", " + std::to_string(d.size.y) + ", " +
               std::to_string(d.size.z) + ") must be above zero on every axis";
      return {};
    case ShapeType::Sphere:
      if (!Positive(d.radius)) return "sphere radius " + std::to_string(d.radius) + " must be above zero";
      return {};
    case ShapeType::Capsule:
      if (!Positive(d.radius)) return "capsule radius " + std::to_string(d.radius) + " must be above zero";
      if (!Positive(d.height)) return "capsule height " + std::to_string(d.height) + " must be above zero";
      if (d.direction < 0 || d.direction > 2)
        return "capsule direction " + std::to_string(d.direction) + " must be 0, 1 or 2";
      return {};
    case ShapeType::Mesh: return "a mesh is added with AddStaticMesh";
  }
  return "unknown shape type";
}

std::unique_ptr<btCollisionShape> ShapeFactory::Build(const ShapeDesc& d) {
  std::unique_ptr<btCollisionShape> shape;
  switch (d.type) {
    case ShapeType::Box: {
      Vector3 half = d.size * 0.5f;
      auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
      // A box 0.1 thick has a half extent of 0.05 and gets a margin of 0.01; once the smallest
      // half extent reaches 0.2, the 0.04 cap holds.
      box->setMargin(std::min(kMaxMargin, 0.2f * std::min({half.x, half.y, half.z})));
      // The constructor took the old margin off the extents; give them back whole.
      box->setImplicitShapeDimensions(bt::ToBt(half) - btVector3(1, 1, 1) * box->getMargin());
      shape = std::move(box);
      break;
    }
    case ShapeType::Sphere: shape = std::make_unique<btSphereShape>(d.radius); break;
    case ShapeType::Capsule:
      if (d.direction == 0)
        shape = std::make_unique<btCapsuleShapeX>(d.radius, CylinderLength(d));
      else if (d.direction == 2)
        shape = std::make_unique<btCapsuleShapeZ>(d.radius, CylinderLength(d));
      else
        shape = std::make_unique<btCapsuleShape>(d.radius, CylinderLength(d));
      break;
    // Leaves the pointer null, so a mesh description yields no shape.
    case ShapeType::Mesh: break;
  }
  return shape;
}

float ShapeFactory::Volume(const ShapeDesc& d) {
  constexpr float kPi = 3.14159265f;
  switch (d.type) {
    case ShapeType::Box: return d.size.x * d.size.y * d.size.z;
    case ShapeType::Sphere: return 4.0f / 3.0f * kPi * d.radius * d.radius * d.radius;
    // The two caps together make one full sphere, whose volume is added to the cylinder's.
    case ShapeType::Capsule: return kPi * d.radius * d.radius * (CylinderLength(d) + 4.0f / 3.0f * d.radius);
    case ShapeType::Mesh: return 0.0f;
  }
  return 0.0f;
}

bool ShapeFactory::ContainsLocalPoint(const ShapeDesc& d, Vector3 p) {
  switch (d.type) {
    case ShapeType::Box:
      return std::fabs(p.x) <= d.size.x * 0.5f && std::fabs(p.y) <= d.size.y * 0.5f &&
             std::fabs(p.z) <= d.size.z * 0.5f;
    case ShapeType::Sphere: return p.sqrMagnitude() <= d.radius * d.radius;
    case ShapeType::Capsule: {
      float half = CylinderLength(d) * 0.5f;
      float along = p[d.direction];
      // Leaves only the offset from the nearest point of the capsule's inner segment. With half =
      // 1, a point 1.3 along the axis keeps 0.3 and one at 0.6 keeps 0, so one radius test covers
      // cylinder and caps. The direction is used as an index and must be 0 to 2.
      p[d.direction] = along - std::clamp(along, -half, half);
      return p.sqrMagnitude() <= d.radius * d.radius;
    }
    case ShapeType::Mesh: return false;  // open surfaces hold nothing
  }
  return false;
}

}  // namespace gc
