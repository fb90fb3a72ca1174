#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace gc {

// Where tile (0, 0) starts and how many tiles and polygons per tile the mesh can hold.
struct NavTileLayout {
  Vector3 origin;
  float tileWidth = 0.0f;
  int maxTiles = 1;
  int maxPolysPerTile = 1;
};

// A built navigation mesh and the queries game code runs on it. Built by NavMeshBuilder or
// loaded by NavMeshCache; crowds borrow it and must not outlive it.
class NavMesh {
 public:
  // An empty mesh with room for the layout's tiles. Throws std::runtime_error when Detour
  // refuses the layout.
  NavMesh(const NavMeshBuildSettings& settings, const NavTileLayout& layout);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Takes ownership of Detour tile data allocated with dtAlloc, also when it refuses it (false).
  bool AddTile(unsigned char* data, int size);

  // The mesh point nearest to source within maxDistance.
  bool SamplePosition(Vector3 source, float maxDistance, NavMeshHit& hit) const;
  // Walks the surface from source towards target; true when an edge stops it first (the hit
  // holds where). A source off the mesh is blocked at once.
  bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit) const;
  // The corners of the shortest path; false when either end is off the mesh.
  bool FindPath(Vector3 source, Vector3 target, NavMeshPath& path) const;
  // A point anywhere on the mesh, drawn from the game's random stream.
  bool RandomPoint(Vector3& result) const;
  // A point reachable from center, at most radius away from it horizontally.
  bool RandomPointInCircle(Vector3 center, float radius, Vector3& result) const;

  int tileCount() const;
  int polygonCount() const;
  const NavMeshBuildSettings& settings() const { return settings_; }
  const NavTileLayout& layout() const { return layout_; }
  bool loadedFromCache() const { return loadedFromCache_; }
  void MarkLoadedFromCache() { loadedFromCache_ = true; }

  // The Detour objects, for the crowd and the cache.
  dtNavMesh& detourMesh() const { return *mesh_; }
  dtNavMeshQuery& detourQuery() const { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }

  // Half extents of the box in which a point counts as near the mesh.
  static constexpr Vector3 kNearExtents{2.0f, 2.0f, 2.0f};

 private:
  unsigned int NearestPoly(Vector3 point, Vector3 halfExtents, Vector3& nearest) const;

  NavMeshBuildSettings settings_;
  NavTileLayout layout_;
  bool loadedFromCache_ = false;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace gc
