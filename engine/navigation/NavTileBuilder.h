#pragma once
#include <vector>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace gc {

// Detour data of one tile, allocated with dtAlloc; NavMesh::AddTile takes it over.
struct NavTileData {
  unsigned char* data = nullptr;
  int size = 0;
};

// The triangles and boxes (indices into the geometry) that reach into one tile.
struct NavTileContents {
  std::vector<int> triangles;
  std::vector<int> boxes;
};

// Runs Recast over one tile of the geometry: rasterise, filter, erode, partition, trace
// contours, build polygons and pack them for Detour. Internal to the mesh builder.
class NavTileBuilder {
 public:
  NavTileBuilder(const NavMeshBuildSettings& settings, const NavGeometry& geometry);

  // Cells around each tile that are built but cut away, so tiles join without seams.
  int borderCells() const;
  // The tile's data, or empty when nothing in it is walkable.
  NavTileData Build(int tileX, int tileZ, Vector3 tileMin, Vector3 tileMax, const NavTileContents& contents);

 private:
  const NavMeshBuildSettings& settings_;
  const NavGeometry& geometry_;
  std::vector<int> tileIndices_;
  std::vector<unsigned char> tileAreas_;
};

}  // namespace gc
