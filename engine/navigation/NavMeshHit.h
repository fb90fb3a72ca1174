#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavArea.h"

namespace gc {

// Result of a sample or a ray on the navigation mesh.
struct NavMeshHit {
  Vector3 position;  // the point found: nearest mesh point, or where the ray stopped
  Vector3 normal;    // the wall's normal where a ray was blocked, else zero
  float distance = Mathf::Infinity;
  bool hit = false;
  NavArea area = NavArea::NotWalkable;
};

}  // namespace gc
