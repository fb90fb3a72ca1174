/*
 * Turns a view-projection matrix into six inward planes and tests boxes and spheres against them.
 * A shape is rejected only when it lies wholly behind one plane, so some just outside a corner
 * still pass.
 */
#include "engine/render/batching/Frustum.h"

#include <cmath>

namespace gc {

Frustum::Frustum(const Matrix4x4& vp) {
  // Gribb-Hartmann: each plane is row 3 plus or minus row 0, 1 or 2 of the matrix.
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    Vector3 n{vp.At(3, 0) + sign * vp.At(row, 0), vp.At(3, 1) + sign * vp.At(row, 1),
              vp.At(3, 2) + sign * vp.At(row, 2)};
    float d = vp.At(3, 3) + sign * vp.At(row, 3);
    float len = n.magnitude();
    // Unit normals make the distances comparable with radii and extents.
    if (len > 0.0f) {
      n /= len;
      d /= len;
    }
    planes_[i] = {n, d};
  }
}

bool Frustum::Intersects(const Bounds& b) const {
  for (const Plane& p : planes_) {
    // The box's reach along the normal: extents (1, 1, 1) and normal (0.6, 0.8, 0) give 1.4.
    float r =
        b.extents.x * std::fabs(p.normal.x) + b.extents.y * std::fabs(p.normal.y) + b.extents.z * std::fabs(p.normal.z);
    if (Vector3::Dot(p.normal, b.center) + p.d < -r) return false;
  }
  return true;
}

bool Frustum::Intersects(Vector3 center, float radius) const {
  for (const Plane& p : planes_)
    if (Vector3::Dot(p.normal, center) + p.d < -radius) return false;
  return true;
}

}  // namespace gc
