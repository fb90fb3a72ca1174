/*
 * Keeps a box as centre and half size, so overlap, containment and distance become comparisons of
 * offsets with extents on each axis. Growing goes through the min and max corners and back.
 */
#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace gc {

// An axis-aligned box by its centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  // The present box is always kept inside the result, so start from a box around the first point,
  // not from an empty one.
  void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& b) { *this = FromMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max())); }
  bool Contains(Vector3 p) const {
    Vector3 d = p - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
  }
  bool Intersects(const Bounds& b) const {
    Vector3 d = b.center - center;
    return std::fabs(d.x) <= extents.x + b.extents.x && std::fabs(d.y) <= extents.y + b.extents.y &&
           std::fabs(d.z) <= extents.z + b.extents.z;
  }
  // The box around this one after a transform (centre moved, extents through |M|).
  Bounds Transformed(const Matrix4x4& m) const {
    Vector3 c = m.MultiplyPoint3x4(center);
    Vector3 e;
    for (int row = 0; row < 3; ++row)
      e[row] = std::fabs(m.At(row, 0)) * extents.x + std::fabs(m.At(row, 1)) * extents.y +
               std::fabs(m.At(row, 2)) * extents.z;
    return {c, e};
  }
  float SqrDistance(Vector3 p) const {
    Vector3 d = p - center;
    float s = 0.0f;
    for (int i = 0; i < 3; ++i) {
      // Negative on an axis where the point lies within the box, which then adds nothing; a point
      // inside gives 0.
      float over = std::fabs(d[i]) - extents[i];
      if (over > 0.0f) s += over * over;
    }
    return s;
  }
};

}  // namespace gc
