#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

namespace gc {

// Keeps a camera on the near side of whatever stands between it and what it watches.
class CameraObstacle {
 public:
  // `wanted`, or the point just short of the first solid thing on the line from `pivot`
  // (triggers never count).
  static Vector3 Clear(Vector3 pivot, Vector3 wanted, uint32_t layerMask);
  // Every layer a camera line meets: the default query layers without the hero and the
  // vehicles (the watched one would always be in the way).
  static uint32_t DefaultMask();
  // What a camera watching the hero on foot must not end up in or behind: the city, props and
  // vehicles, but not the hero himself, the people walking past or shots in flight.
  static uint32_t AroundHeroMask();
};

}  // namespace gc
