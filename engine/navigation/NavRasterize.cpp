/*
 * Writes boxes into a Recast heightfield as solid spans and decides which triangles count as
 * walkable. RasterizeBox chooses by the box's up axis: a nearly upright box is tested cell by cell
 * against its footprint and written as one span per column, while a tilted one has its faces
 * rasterised and its inside filled with unwalkable spans. Both ways take their cells from
 * CellsUnder and write columns through AddSpan, so clipping to the field and rounding to voxels
 * are done in one place.
 */
#include "engine/navigation/NavRasterize.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Vector2.h"

namespace gc {

namespace {

// A box face as a quad over the corner bits (x = 1, y = 2, z = 4).
constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

// Both ends are inclusive, so a range of one cell has x0 == x1.
struct CellRange {
  int x0, x1, z0, z1;
  bool empty() const { return x0 > x1 || z0 > z1; }
};

// Clamps the low end only upwards and the high end only downwards, so a box beside the field gives
// an empty range instead of the edge cells: cells 12 to 14 in a field 10 wide become x0 = 12, x1 =
// 9.
CellRange CellsUnder(const rcHeightfield& hf, float minX, float maxX, float minZ, float maxZ) {
  auto cell = [&](float world, int axis) { return static_cast<int>(std::floor((world - hf.bmin[axis]) / hf.cs)); };
  return {std::max(0, cell(minX, 0)), std::min(hf.width - 1, cell(maxX, 0)), std::max(0, cell(minZ, 2)),
          std::min(hf.height - 1, cell(maxZ, 2))};
}

// Adds the span [minY, maxY] to a column, rounded outwards as Recast rounds triangles.
void AddSpan(rcContext& ctx, rcHeightfield& hf, int x, int z, float minY, float maxY, unsigned char area, int merge) {
  float bottom = minY - hf.bmin[1], top = maxY - hf.bmin[1];
  if (top < 0.0f || bottom > hf.bmax[1] - hf.bmin[1]) return;
  // With ch = 0.2, a box from 0.5 to 0.9 above the field's floor gets low = 2 and high = 5.
  int low = std::clamp(static_cast<int>(std::floor(bottom / hf.ch)), 0, RC_SPAN_MAX_HEIGHT);
  // The lower limit of low + 1 gives a box without height one voxel of thickness.
  int high = std::clamp(static_cast<int>(std::ceil(top / hf.ch)), low + 1, RC_SPAN_MAX_HEIGHT);
  rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(low), static_cast<unsigned short>(high), area, merge);
}

void FillUpright(rcContext& ctx, const NavBox& box, rcHeightfield& hf, int merge) {
  Vector3 right = box.rotation * Vector3::right(), forward = box.rotation * Vector3::forward();
  // The footprint axes lie in the ground plane, so the y of these vectors holds world z.
  Vector2 u = Vector2{right.x, right.z}.normalized(), v = Vector2{forward.x, forward.z}.normalized();
  float hx = box.size.x * 0.5f, hz = box.size.z * 0.5f;
  // Half extents of the turned footprint along world x and z: a 4 by 2 box turned 45 degrees
  // reaches 0.707 * 2 + 0.707 * 1 = 2.12 each way.
  float ex = std::fabs(u.x) * hx + std::fabs(v.x) * hz, ez = std::fabs(u.y) * hx + std::fabs(v.y) * hz;
  CellRange cells = CellsUnder(hf, box.center.x - ex, box.center.x + ex, box.center.z - ez, box.center.z + ez);
  if (cells.empty()) return;
  const float half = hf.cs * 0.5f;
  // Reach of a cell square along each footprint axis, for the separating-axis test.
  const float reachU = half * (std::fabs(u.x) + std::fabs(u.y)), reachV = half * (std::fabs(v.x) + std::fabs(v.y));
  const unsigned char area = box.area == NavArea::NotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(box.area);
  const float minY = box.center.y - box.size.y * 0.5f, maxY = box.center.y + box.size.y * 0.5f;
  for (int z = cells.z0; z <= cells.z1; ++z) {
    for (int x = cells.x0; x <= cells.x1; ++x) {
      Vector2 d{hf.bmin[0] + x * hf.cs + half - box.center.x, hf.bmin[2] + z * hf.cs + half - box.center.z};
      // Two axes are enough here, because the cell range has already done the test along the
      // grid's own x and z.
      if (std::fabs(d.x * u.x + d.y * u.y) > hx + reachU || std::fabs(d.x * v.x + d.y * v.y) > hz + reachV) continue;
      AddSpan(ctx, hf, x, z, minY, maxY, area, merge);
    }
  }
}

void DrawTilted(rcContext& ctx, const NavBox& box, rcHeightfield& hf, int merge, float minUpNormal) {
  float corners[8 * 3];
  Vector3 lo = box.Corner(0), hi = lo;
  for (int i = 0; i < 8; ++i) {
    Vector3 c = box.Corner(i);
    corners[i * 3] = c.x, corners[i * 3 + 1] = c.y, corners[i * 3 + 2] = c.z;
    lo = Vector3::Min(lo, c), hi = Vector3::Max(hi, c);
  }
  int tris[36];
  unsigned char areas[12];
  for (int f = 0; f < 6; ++f) {
    const int* q = kFaces[f];
    // Each quad is split along the diagonal from its first to its third corner.
    const int quad[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
    std::copy(quad, quad + 6, tris + f * 6);
    for (int t = 0; t < 2; ++t)
      areas[f * 2 + t] = SurfaceArea(box.Corner(quad[t * 3]), box.Corner(quad[t * 3 + 1]), box.Corner(quad[t * 3 + 2]),
                                     box.area, minUpNormal);
  }
  rcRasterizeTriangles(&ctx, corners, 8, tris, areas, 12, hf, merge);

  // The faces leave the inside hollow; fill it where column centres pass through the box.
  Quaternion toLocal = Quaternion::Inverse(box.rotation);
  // World up seen from the box. Rotation keeps lengths, and the column's origin below is taken at
  // world y = 0, so enter and leave come out directly as world heights.
  Vector3 up = toLocal * Vector3::up();
  Vector3 h = box.size * 0.5f;
  CellRange cells = CellsUnder(hf, lo.x, hi.x, lo.z, hi.z);
  for (int z = cells.z0; z <= cells.z1; ++z) {
    for (int x = cells.x0; x <= cells.x1; ++x) {
      Vector3 origin =
          toLocal * (Vector3{hf.bmin[0] + (x + 0.5f) * hf.cs, 0, hf.bmin[2] + (z + 0.5f) * hf.cs} - box.center);
      float enter = -Mathf::Infinity, leave = Mathf::Infinity;
      for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        // The column runs parallel to this pair of faces: outside them it misses the box, between
        // them they set no limit. This also avoids dividing by nearly zero.
        if (std::fabs(up[axis]) < 1e-6f) {
          if (std::fabs(origin[axis]) > h[axis]) enter = Mathf::Infinity;
          continue;
        }
        float a = (-h[axis] - origin[axis]) / up[axis], b = (h[axis] - origin[axis]) / up[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
      }
      // The fill has the null area, the lowest id. Where its top is within the merge threshold of
      // a face's span, Recast keeps the higher id, so a walkable top stays walkable.
      if (enter <= leave) AddSpan(ctx, hf, x, z, enter, leave, RC_NULL_AREA, merge);
    }
  }
}

}  // namespace

unsigned char SurfaceArea(Vector3 a, Vector3 b, Vector3 c, NavArea area, float minUpNormal) {
  if (area == NavArea::NotWalkable) return RC_NULL_AREA;
  Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
  // The absolute value makes the winding irrelevant. With a limit of 45 degrees (0.707), a 30
  // degree slope passes at 0.866.
  return std::fabs(normal.y) >= minUpNormal ? static_cast<unsigned char>(area) : RC_NULL_AREA;
}

void RasterizeBox(rcContext& ctx, const NavBox& box, rcHeightfield& solid, int flagMergeThreshold, float minUpNormal) {
  Vector3 up = box.rotation * Vector3::up();
  // Allows a tilt of about 0.8 degrees; the absolute value lets an upside-down box count as
  // upright too.
  if (std::fabs(up.y) > 0.9999f)
    FillUpright(ctx, box, solid, flagMergeThreshold);
  else
    DrawTilted(ctx, box, solid, flagMergeThreshold, minUpNormal);
}

}  // namespace gc
