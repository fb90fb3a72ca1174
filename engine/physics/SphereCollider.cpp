/*
 * Exposes a sphere's centre and radius through reflection and describes it to physics with the
 * transform's scale applied.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace gc {

GC_REFLECT(SphereCollider, Collider) {
  type.Property<Vector3>("center", &SphereCollider::center, &SphereCollider::SetCenter)
      .Property<float>("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetCenter(Vector3 c) { Change(center_, c); }

void SphereCollider::SetRadius(float r) { Change(radius_, r); }

bool SphereCollider::BuildShape(ShapeDesc& d) const {
  Vector3 scale = transform()->lossyScale();
  d.type = ShapeType::Sphere;
  d.center = Vector3::Scale(center_, scale);
  // A sphere cannot stretch, so the largest axis wins: scale (1, -3, 2) turns radius 0.5 into 1.5.
  d.radius = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return true;
}

}  // namespace gc
