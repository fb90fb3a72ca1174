/*
 * Owns a Detour mesh with its query and filter, and answers path, ray and sampling questions on
 * them. The constructor makes an empty tiled mesh, AddTile fills it, and queries about a given
 * point first snap it to a polygon through NearestPoly, where reference 0 means none was found.
 * The const queries share one Detour query object whose search nodes are scratch space, so they
 * must not run on several threads at once.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"

namespace gc {

// A Detour built with 64-bit references stops the build here instead of having its references cut
// short.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "NavMesh.h spells polygon references as unsigned int");
static_assert(sizeof(Vector3) == 3 * sizeof(float), "Vector3 is passed to Detour as three floats");

namespace {

// Long enough for a path across the whole city.
constexpr int kMaxPathPolys = 4096;
// Caps how far one search can spread; when the nodes run out, FindPath gets a partial route to the
// closest polygon reached.
constexpr int kQueryNodes = 8192;
constexpr int kRandomCircleTries = 16;

// Detour reads and writes y and z through this pointer too, which is why the size of Vector3 is
// checked above.
float* Floats(Vector3& v) { return &v.x; }

float RandomUnit() { return Random::value(); }

float HorizontalDistance(Vector3 a, Vector3 b) { return Vector2{a.x - b.x, a.z - b.z}.magnitude(); }

}  // namespace

NavMesh::NavMesh(const NavMeshBuildSettings& settings, const NavTileLayout& layout)
    : settings_(settings),
      layout_(layout),
      mesh_(dtAllocNavMesh(), dtFreeNavMesh),
      query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      filter_(std::make_unique<dtQueryFilter>()) {
  dtNavMeshParams params{};
  params.orig[0] = layout.origin.x;
  params.orig[1] = layout.origin.y;
  params.orig[2] = layout.origin.z;
  params.tileWidth = params.tileHeight = layout.tileWidth;
  params.maxTiles = layout.maxTiles;
  params.maxPolys = layout.maxPolysPerTile;
  // The null tests come first because Detour's allocators return null when memory runs out.
  if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params)))
    throw std::runtime_error("navigation mesh: Detour refused a layout of " + std::to_string(layout.maxTiles) +
                             " tiles of " + std::to_string(layout.maxPolysPerTile) + " polygons");
  if (dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)))
    throw std::runtime_error("navigation mesh: could not set up the query");
  // A polygon passes when it has at least one included flag and no excluded one, so a polygon
  // without flags is never found.
  filter_->setIncludeFlags(kAllWalkableNavFlags);
  filter_->setExcludeFlags(0);
}

// Defined here, where dtQueryFilter is a complete type; unique_ptr could not delete it from the
// header's forward declaration.
NavMesh::~NavMesh() = default;

bool NavMesh::AddTile(unsigned char* data, int size) {
  // With DT_TILE_FREE_DATA the mesh frees the data along with the tile. A refused tile is not
  // taken over, so it is freed below; either way the caller must not free it.
  if (dtStatusSucceed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
  dtFree(data);
  return false;
}

int NavMesh::tileCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  // getMaxTiles is the capacity, not the number in use; an unused slot has a null header.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (mesh.getTile(i)->header) ++count;
  return count;
}

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshHeader* header = mesh.getTile(i)->header) count += header->polyCount;
  return count;
}

unsigned int NavMesh::NearestPoly(Vector3 point, Vector3 halfExtents, Vector3& nearest) const {
  dtPolyRef ref = 0;
  // Detour also reports success when the box holds no polygon, leaving ref at 0 and nearest
  // unwritten, so callers test the reference before using the point.
  if (dtStatusFailed(query_->findNearestPoly(Floats(point), Floats(halfExtents), filter_.get(), &ref, Floats(nearest))))
    return 0;
  return ref;
}

bool NavMesh::SamplePosition(Vector3 source, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  Vector3 nearest;
  dtPolyRef ref = NearestPoly(source, {maxDistance, maxDistance, maxDistance}, nearest);
  if (!ref) return false;
  // The search area is a box, whose corners lie beyond maxDistance: with 2, a point 1.9 away on
  // both x and z is about 2.69 off and is rejected.
  float distance = Vector3::Distance(source, nearest);
  if (distance > maxDistance) return false;
  unsigned char area = 0;
  mesh_->getPolyArea(ref, &area);
  hit = {nearest, Vector3::zero(), distance, true, static_cast<NavArea>(area)};
  return true;
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit) const {
  Vector3 start;
  dtPolyRef startRef = NearestPoly(source, kNearExtents, start);
  if (!startRef) {
    hit = {source, Vector3::zero(), 0.0f, true, NavArea::NotWalkable};
    return true;
  }
  float t = 0.0f;
  Vector3 normal;
  dtPolyRef visited[kMaxPathPolys];
  int visitedCount = 0;
  query_->raycast(startRef, Floats(start), Floats(target), filter_.get(), &t, Floats(normal), visited, &visitedCount,
                  kMaxPathPolys);
  // Detour sets t to a huge value when the ray reaches the target, otherwise to the fraction
  // covered: from x = 0 to x = 10, t = 0.25 stops at 2.5.
  bool blocked = t <= 1.0f;
  Vector3 end = blocked ? Vector3::LerpUnclamped(start, target, t) : target;
  dtPolyRef last = visitedCount > 0 ? visited[visitedCount - 1] : startRef;
  // The ray ignores height, so the y of end is replaced by the surface height in the last polygon
  // crossed.
  query_->getPolyHeight(last, Floats(end), &end.y);
  unsigned char area = 0;
  mesh_->getPolyArea(last, &area);
  hit = {end, blocked ? normal : Vector3::zero(), Vector3::Distance(start, end), blocked, static_cast<NavArea>(area)};
  return blocked;
}

bool NavMesh::FindPath(Vector3 source, Vector3 target, NavMeshPath& path) const {
  path = NavMeshPath{};
  Vector3 start, end;
  dtPolyRef startRef = NearestPoly(source, kNearExtents, start);
  dtPolyRef endRef = NearestPoly(target, kNearExtents, end);
  if (!startRef || !endRef) return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  dtStatus status = query_->findPath(startRef, endRef, Floats(start), Floats(end), filter_.get(), polys.data(),
                                     &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return false;
  // When the end cannot be reached, Detour returns the route to the polygon closest to it, so the
  // last polygon differs from endRef.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
  // Pulls the end back onto the last polygon, so the corners do not run on to a point the route
  // never reaches.
  if (partial) query_->closestPointOnPoly(polys[polyCount - 1], Floats(end), Floats(end), nullptr);
  // Detour writes straight into the vector, so it is sized first, 22 corners for 10 polygons, and
  // then cut to the number written.
  std::vector<Vector3> corners(polyCount * 2 + 2);
  int cornerCount = 0;
  query_->findStraightPath(Floats(start), Floats(end), polys.data(), polyCount, Floats(corners[0]), nullptr, nullptr,
                           &cornerCount, static_cast<int>(corners.size()));
  corners.resize(cornerCount);
  path.corners = std::move(corners);
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return true;
}

bool NavMesh::RandomPoint(Vector3& result) const {
  dtPolyRef ref = 0;
  return dtStatusSucceed(query_->findRandomPoint(filter_.get(), RandomUnit, &ref, Floats(result))) && ref;
}

bool NavMesh::RandomPointInCircle(Vector3 center, float radius, Vector3& result) const {
  Vector3 start;
  dtPolyRef startRef = NearestPoly(center, kNearExtents, start);
  if (!startRef) return false;
  // Detour picks a point inside any polygon touching the circle, so the point can lie beyond
  // the radius; draw again until one does not.
  for (int attempt = 0; attempt < kRandomCircleTries; ++attempt) {
    dtPolyRef ref = 0;
    Vector3 point;
    if (dtStatusFailed(query_->findRandomPointAroundCircle(startRef, Floats(start), radius, filter_.get(), RandomUnit,
                                                           &ref, Floats(point))))
      return false;
    if (HorizontalDistance(point, center) <= radius) {
      result = point;
      return true;
    }
  }
  // When every draw missed, the snapped centre serves as the answer, unless snapping moved it out
  // of the circle: a centre 1.5 from the mesh with radius 1 gives false.
  if (HorizontalDistance(start, center) > radius) return false;
  result = start;
  return true;
}

}  // namespace gc
