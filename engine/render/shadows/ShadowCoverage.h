#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/resources/Bounds.h"

namespace gc {

// Where the sun's shadow can fall this frame: the casters' boxes as the sun sees them, on a
// coarse grid that keeps, cell by cell, how near the sun the nearest caster comes. A surface
// whose box meets no caster nearer the sun than its own far side cannot be in shadow, so its
// pixels need not sample the shadow map: open ground in front of the city, say.
class ShadowCoverage {
 public:
  static constexpr int kCells = 64;  // a side

  // Starts over with these casters, each grown sideways by `margin` metres (what the shadow
  // lookup's offsets and the map's texels may add to a shadow's edge).
  void Build(const Quaternion& sunRotation, const std::vector<Bounds>& casters, float margin);
  // Whether any caster may shade some of the receiver's box. With no casters, never.
  bool MayShadow(const Bounds& receiver) const;

 private:
  // A box in the sun's space: across (u, v), and along the sunlight from `near` to `far`.
  struct SunBox {
    float u0, u1, v0, v1, near, far;
  };
  SunBox InSunSpace(const Bounds& b) const;
  // The cells a sun box covers, clamped to the grid; false when it misses the grid.
  bool CellsOf(const SunBox& box, int& i0, int& i1, int& j0, int& j1) const;

  Vector3 right_, up_, along_;
  float u0_ = 0.0f, v0_ = 0.0f, cellU_ = 1.0f, cellV_ = 1.0f, margin_ = 0.0f;
  std::vector<float> nearest_;  // per cell, how far along the sunlight the nearest caster starts
  std::vector<SunBox> boxes_;
};

}  // namespace gc
