/*
 * Tells whether a receiver may lie in shadow by comparing depths along the sunlight on a coarse
 * grid. Build comes first: it sets the sun's axes, fits the grid round the casters and stores the
 * nearest depth per cell. MayShadow then measures a receiver on those same axes and checks the
 * cells it touches.
 */
#include "engine/render/shadows/ShadowCoverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gc {

namespace {
constexpr float kNone = std::numeric_limits<float>::infinity();

// Half the length a box spans along an axis: axis (0.6, 0.8, 0) with extents (1, 2, 3) gives 0.6 +
// 1.6 = 2.2.
float Reach(Vector3 axis, Vector3 extents) {
  return std::fabs(axis.x) * extents.x + std::fabs(axis.y) * extents.y + std::fabs(axis.z) * extents.z;
}
}  // namespace

ShadowCoverage::SunBox ShadowCoverage::InSunSpace(const Bounds& b) const {
  float u = Vector3::Dot(b.center, right_), v = Vector3::Dot(b.center, up_), d = Vector3::Dot(b.center, along_);
  float eu = Reach(right_, b.extents), ev = Reach(up_, b.extents), ed = Reach(along_, b.extents);
  return {u - eu, u + eu, v - ev, v + ev, d - ed, d + ed};
}

void ShadowCoverage::Build(const Quaternion& sunRotation, const std::vector<Bounds>& casters, float margin) {
  right_ = sunRotation * Vector3::right();
  up_ = sunRotation * Vector3::up();
  along_ = sunRotation * Vector3::forward();
  margin_ = margin;
  nearest_.clear();
  boxes_.clear();
  if (casters.empty()) return;
  float u1 = -kNone, v1 = -kNone;
  u0_ = v0_ = kNone;
  // The grid's origin and cell size depend on all casters, so their boxes are kept here and
  // entered into cells in a second pass.
  for (const Bounds& c : casters) {
    SunBox box = InSunSpace(c);
    box.u0 -= margin, box.u1 += margin, box.v0 -= margin, box.v1 += margin;
    u0_ = std::min(u0_, box.u0), u1 = std::max(u1, box.u1);
    v0_ = std::min(v0_, box.v0), v1 = std::max(v1, box.v1);
    boxes_.push_back(box);
  }
  // The lower limit keeps CellsOf from dividing by zero when the casters have no width.
  cellU_ = std::max((u1 - u0_) / kCells, 1e-3f);
  cellV_ = std::max((v1 - v0_) / kCells, 1e-3f);
  nearest_.assign(kCells * kCells, kNone);
  for (const SunBox& box : boxes_) {
    int i0, i1, j0, j1;
    CellsOf(box, i0, i1, j0, j1);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) nearest_[j * kCells + i] = std::min(nearest_[j * kCells + i], box.near);
  }
}

bool ShadowCoverage::CellsOf(const SunBox& box, int& i0, int& i1, int& j0, int& j1) const {
  float top = static_cast<float>(kCells);
  float a = (box.u0 - u0_) / cellU_, b = (box.u1 - u0_) / cellU_;
  float c = (box.v0 - v0_) / cellV_, d = (box.v1 - v0_) / cellV_;
  if (b < 0.0f || a >= top || d < 0.0f || c >= top) return false;
  i0 = std::clamp(static_cast<int>(std::floor(a)), 0, kCells - 1);
  // The casters' outermost edge divides to about kCells, one past the last cell, so it is clamped
  // back.
  i1 = std::clamp(static_cast<int>(std::floor(b)), 0, kCells - 1);
  j0 = std::clamp(static_cast<int>(std::floor(c)), 0, kCells - 1);
  j1 = std::clamp(static_cast<int>(std::floor(d)), 0, kCells - 1);
  return true;
}

bool ShadowCoverage::MayShadow(const Bounds& receiver) const {
  if (nearest_.empty()) return false;
  SunBox box = InSunSpace(receiver);
  int i0, i1, j0, j1;
  if (!CellsOf(box, i0, i1, j0, j1)) return false;
  // A cell without casters holds infinity and cannot pass. The margin counts in depth too: with
  // margin 1, a caster starting at 10 still shades a far side at 9.5.
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i)
      if (nearest_[j * kCells + i] < box.far + margin_) return true;
  return false;
}

}  // namespace gc
