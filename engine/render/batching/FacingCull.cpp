#include "engine/render/batching/FacingCull.h"

#include <cmath>

namespace gc {

bool CanFace(const MeshShape::FacingGroup& group, const Matrix4x4& model, const Matrix4x4& inverse,
             const Viewpoint& from) {
  if (group.normal.sqrMagnitude() == 0.0f) return true;
  // Normals go through the inverse transpose, so a squashed box keeps its faces' directions.
  Vector3 n;
  for (int col = 0; col < 3; ++col)
    n[col] =
        group.normal.x * inverse.At(0, col) + group.normal.y * inverse.At(1, col) + group.normal.z * inverse.At(2, col);
  n = n.normalized();
  // A face seen exactly edge-on is kept: it may still cover a pixel's edge.
  constexpr float kEdgeOn = 1e-4f;
  if (from.orthographic) return Vector3::Dot(n, from.forward) < kEdgeOn;
  Bounds world = group.bounds.Transformed(model);
  // The nearest the group's box comes to the eye along the normal; the eye must be in front of that.
  float lowest = Vector3::Dot(n, world.center) - (std::fabs(n.x) * world.extents.x + std::fabs(n.y) * world.extents.y +
                                                  std::fabs(n.z) * world.extents.z);
  return Vector3::Dot(n, from.eye) - lowest > -kEdgeOn * (1.0f + world.extents.magnitude());
}

}  // namespace gc
