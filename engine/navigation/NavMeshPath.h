#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace gc {

enum class NavPathStatus {
  Complete,  // ends at the requested point
  Partial,   // ends at the reachable point nearest to it
  Invalid,   // no path: an end is off the mesh
};

// A straight path: its corners from start to end, both included.
struct NavMeshPath {
  std::vector<Vector3> corners;
  NavPathStatus status = NavPathStatus::Invalid;

  float Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
  }
};

}  // namespace gc
