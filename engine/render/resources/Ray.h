#pragma once
#include "engine/math/Vector3.h"

namespace gc {

// A half-line from an origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace gc
