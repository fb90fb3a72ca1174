/*
 * Answers Bullet's triangle queries from a small table of remembered boxes and walks the triangle
 * tree only on a miss. A query hashes its cell to an entry; if that does not cover the box,
 * Remember refills it, and if too many triangles are near, the tree answers directly.
 */
#include "engine/physics/CityMeshShape.h"

#include <cmath>

namespace gc {

namespace {

bool Inside(Vector3 min, Vector3 max, Vector3 outerMin, Vector3 outerMax) {
  return min.x >= outerMin.x && min.y >= outerMin.y && min.z >= outerMin.z && max.x <= outerMax.x &&
         max.y <= outerMax.y && max.z <= outerMax.z;
}

CityMeshShape::Cell CellOf(Vector3 min, Vector3 max, float size) {
  // Floor, unlike a plain cast, puts -0.3 in cell -1, so the cells around zero are no larger than
  // others.
  Vector3 c = (min + max) * (0.5f / size);
  return {int32_t(std::floor(c.x)), int32_t(std::floor(c.y)), int32_t(std::floor(c.z))};
}

size_t Slot(const CityMeshShape::Cell& cell, size_t slots) {
  uint64_t key = uint64_t(uint32_t(cell.x)) * 0x9E3779B97F4A7C15ull ^
                 uint64_t(uint32_t(cell.y)) * 0xC2B2AE3D27D4EB4Full ^
                 uint64_t(uint32_t(cell.z)) * 0x165667B19E3779F9ull;
  // Uses the upper bits, where the multiplications mix best. Different cells may share a slot, so
  // the caller compares the stored cell.
  return size_t(key >> 40) % slots;
}

void Hand(btTriangleCallback* callback, int triangle, const Vector3* v) {
  btVector3 corners[3] = {{v[0].x, v[0].y, v[0].z}, {v[1].x, v[1].y, v[1].z}, {v[2].x, v[2].y, v[2].z}};
  callback->processTriangle(corners, 0, triangle);
}

}  // namespace

CityMeshShape::CityMeshShape(btStridingMeshInterface* mesh, const TriangleTree& tree)
    : btBvhTriangleMeshShape(mesh, true), tree_(tree) {}

void CityMeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                        const btVector3& aabbMax) const {
  Vector3 min{aabbMin.x(), aabbMin.y(), aabbMin.z()}, max{aabbMax.x(), aabbMax.y(), aabbMax.z()};
  Cell cell = CellOf(min, max, kCellSize);
  Near& near = near_[Slot(cell, kEntries)];
  bool known = near.cell == cell && Inside(min, max, near.min, near.max);
  if (!known && !Remember(cell, min, max, near)) {
    tree_.ForEachTouching(min, max, [&](int triangle, const Vector3* v) { Hand(callback, triangle, v); });
    return;
  }
  // The entry was gathered for a wider box, so each triangle is tested again against this one.
  for (int i = 0; i < near.count; ++i)
    if (TriangleTree::Touches(near.corners[i], min, max)) Hand(callback, near.triangles[i], near.corners[i]);
}

bool CityMeshShape::Remember(Cell cell, Vector3 min, Vector3 max, Near& near) const {
  Vector3 slack = Vector3::one() * kSlack;
  // Cleared before refilling and set again only on success, so an entry cut short by overflow is
  // not taken as a hit.
  near.cell = kNoCell;
  near.min = min - slack;
  near.max = max + slack;
  near.count = 0;
  bool fits = true;
  tree_.ForEachTouching(near.min, near.max, [&](int triangle, const Vector3* v) {
    if (near.count == kNearTriangles) {
      fits = false;
      return;
    }
    near.triangles[near.count] = triangle;
    for (int c = 0; c < 3; ++c) near.corners[near.count][c] = v[c];
    ++near.count;
  });
  if (fits) near.cell = cell;
  return fits;
}

}  // namespace gc
