/*
 * Exposes a box's centre and size to reflection and builds its scaled shape; the setters go
 * through Change, so the physics scene hears of each new value.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace gc {

GC_REFLECT(BoxCollider, Collider) {
  type.Property<Vector3>("center", &BoxCollider::center, &BoxCollider::SetCenter)
      .Property<Vector3>("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetCenter(Vector3 c) { Change(center_, c); }

void BoxCollider::SetSize(Vector3 s) { Change(size_, s); }

bool BoxCollider::BuildShape(ShapeDesc& d) const {
  Vector3 scale = transform()->lossyScale();
  d.type = ShapeType::Box;
  d.center = Vector3::Scale(center_, scale);
  // A mirrored axis must not give a negative size, though it does move the centre across.
  d.size = Vector3::Scale(size_, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return true;
}

}  // namespace gc
