#pragma once
#include "engine/navigation/NavGeometry.h"

namespace gc {

// A component that knows a part of the static level: the city generator, a static collider
// marked walkable or blocking. The scene's navigation mesh is built from every active one.
class NavGeometrySource {
 public:
  virtual ~NavGeometrySource() = default;
  // Adds this part's floors and obstacles, in world space.
  virtual void CollectNavGeometry(NavGeometry& into) const = 0;
};

}  // namespace gc
