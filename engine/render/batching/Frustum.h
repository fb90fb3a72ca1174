#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/render/resources/Bounds.h"

namespace gc {

// The six planes of a view volume, taken from a view-projection matrix; each plane's
// normal points inwards, so a point is inside when every distance is >= 0.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);

  bool Intersects(const Bounds& b) const;
  bool Intersects(Vector3 center, float radius) const;

 private:
  struct Plane {
    Vector3 normal;
    float d;
  };
  Plane planes_[6];
};

}  // namespace gc
