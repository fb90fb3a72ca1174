#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/render/batching/MeshShape.h"

namespace gc {

// Where a view looks from: a point (a perspective camera) or a direction (the sun, or an
// orthographic camera).
struct Viewpoint {
  Vector3 eye;
  Vector3 forward = Vector3::forward();
  bool orthographic = false;
};

// Whether any triangle of the group, placed by `model`, can show its front to the viewpoint.
// A group of slanted triangles (normal zero) always can. `inverseModel` is model.inverse(),
// worked out once for all the groups of one instance.
bool CanFace(const MeshShape::FacingGroup& group, const Matrix4x4& model, const Matrix4x4& inverseModel,
             const Viewpoint& from);

}  // namespace gc
