#pragma once
#include "engine/math/Vector3.h"

namespace gc {

// The six directions of a mesh's axes, in the order +x, -x, +y, -y, +z, -z, and a seventh
// "facing" for triangles that turn along none of them.
constexpr int kSlantedFacing = 6;
inline const Vector3 kFacingAxes[6] = {Vector3::right(), -Vector3::right(),  Vector3::up(),
                                       -Vector3::up(),   Vector3::forward(), -Vector3::forward()};

// Which axis a triangle's front faces along, or kSlantedFacing.
inline int FacingAxisOf(Vector3 a, Vector3 b, Vector3 c) {
  Vector3 face = Vector3::Cross(b - a, c - a);
  float length = face.magnitude();
  if (length < 1e-12f) return kSlantedFacing;
  for (int axis = 0; axis < 6; ++axis)
    if (Vector3::Dot(face, kFacingAxes[axis]) > 0.9999f * length) return axis;
  return kSlantedFacing;
}

}  // namespace gc
