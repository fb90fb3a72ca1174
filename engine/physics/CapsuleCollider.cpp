/*
 * Exposes a capsule's measures to reflection and turns them into a scaled shape. The setters store
 * through Change, which has the physics scene refresh the collider.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace gc {

GC_REFLECT(CapsuleCollider, Collider) {
  type.Property<Vector3>("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
      .Property<float>("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
      .Property<float>("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
      .Property<int>("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetCenter(Vector3 c) { Change(center_, c); }
void CapsuleCollider::SetRadius(float r) { Change(radius_, r); }
void CapsuleCollider::SetHeight(float h) { Change(height_, h); }
void CapsuleCollider::SetDirection(int d) { Change(direction_, d); }

bool CapsuleCollider::BuildShape(ShapeDesc& d) const {
  Vector3 s = transform()->lossyScale();
  Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  d.type = ShapeType::Capsule;
  d.center = Vector3::Scale(center_, s);
  d.direction = direction_;
  // The axis scale stretches the height, the larger of the other two the radius.
  int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  // With direction 1 and scale (2, 3, -1), a height of 2 becomes 6 and a radius of 0.5 becomes 1,
  // from the larger of 2 and 1. A direction outside 0 to 2 uses the y scale, so the array index
  // stays in range.
  d.height = height_ * a[axis];
  d.radius = radius_ * std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  return true;
}

}  // namespace gc
