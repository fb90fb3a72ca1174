/*
 * Cuts the bounds of the level into a grid of square tiles and builds a navigation mesh tile by
 * tile. The layout fixes the grid and how much the mesh can hold; triangles and boxes are then
 * sorted into per-tile lists, so each tile is built from what lies near it. The cached variant
 * looks for a stored mesh first and otherwise runs the same build and stores the result.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavTileBuilder.h"

namespace gc {

namespace {

// Polygon references are 32 bits: tile bits and polygon bits share 22 of them, the rest is salt.
constexpr int kRefBits = 22;

// Smallest number of bits that can tell value things apart: 1 gives 0, 12 and 16 give 4, 17 gives
// 5.
int CeilLog2(unsigned value) {
  int bits = 0;
  while ((1u << bits) < value) ++bits;
  return bits;
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(const NavMeshBuildSettings& settings) : settings_(settings) { settings_.Validate(); }

NavTileLayout NavMeshBuilder::Layout(const NavGeometry& geometry, int& tilesX, int& tilesZ) const {
  NavTileLayout layout;
  layout.origin = geometry.boundsMin();
  layout.tileWidth = settings_.tileSize * settings_.cellSize;
  Vector3 extent = geometry.boundsMax() - geometry.boundsMin();
  // Rounded up so the last tile covers the remainder: 100 m at 32 m per tile gives 4. The lower
  // limit of 1 keeps a zero extent from giving a grid without tiles.
  tilesX = std::max(1, static_cast<int>(std::ceil(extent.x / layout.tileWidth)));
  tilesZ = std::max(1, static_cast<int>(std::ceil(extent.z / layout.tileWidth)));
  int tileBits = CeilLog2(static_cast<unsigned>(tilesX * tilesZ));
  if (tileBits > 14)
    throw std::invalid_argument("navigation build: " + std::to_string(tilesX) + " x " + std::to_string(tilesZ) +
                                " tiles are too many; raise tileSize or cellSize");
  layout.maxTiles = 1 << tileBits;
  // Tiles take their bits first and polygons get the rest, at most 16: 12 tiles need 4 bits, which
  // allows 65536 polygons each; 14 tile bits leave 8, so 256.
  layout.maxPolysPerTile = 1 << std::min(kRefBits - tileBits, 16);
  return layout;
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& geometry) const {
  int tilesX = 0, tilesZ = 0;
  NavTileLayout layout = Layout(geometry, tilesX, tilesZ);
  auto mesh = std::make_unique<NavMesh>(settings_, layout);
  if (geometry.empty()) return mesh;

  NavTileBuilder tileBuilder(settings_, geometry);
  // Each tile sees the triangles that reach into it or into its border.
  const float reach = tileBuilder.borderCells() * settings_.cellSize;
  const float width = layout.tileWidth;
  std::vector<NavTileContents> buckets(static_cast<size_t>(tilesX * tilesZ));
  auto addToTiles = [&](Vector3 lo, Vector3 hi, std::vector<int> NavTileContents::*list, int item) {
    lo -= layout.origin;
    hi -= layout.origin;
    // With width 32 and reach 1, a triangle from x 31.5 to 31.8 goes to tiles 0 and 1. The clamp
    // keeps items at the outer edge of the grid in its last tile.
    int x0 = std::clamp(static_cast<int>(std::floor((lo.x - reach) / width)), 0, tilesX - 1);
    int x1 = std::clamp(static_cast<int>(std::floor((hi.x + reach) / width)), 0, tilesX - 1);
    int z0 = std::clamp(static_cast<int>(std::floor((lo.z - reach) / width)), 0, tilesZ - 1);
    int z1 = std::clamp(static_cast<int>(std::floor((hi.z + reach) / width)), 0, tilesZ - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) (buckets[static_cast<size_t>(z * tilesX + x)].*list).push_back(item);
  };
  const std::vector<Vector3>& verts = geometry.vertices();
  const std::vector<int>& indices = geometry.indices();
  for (int t = 0; t < geometry.triangleCount(); ++t) {
    Vector3 a = verts[indices[t * 3]], b = verts[indices[t * 3 + 1]], c = verts[indices[t * 3 + 2]];
    addToTiles(Vector3::Min(a, Vector3::Min(b, c)), Vector3::Max(a, Vector3::Max(b, c)), &NavTileContents::triangles,
               t);
  }
  for (size_t i = 0; i < geometry.boxes().size(); ++i) {
    const NavBox& box = geometry.boxes()[i];
    Vector3 lo = box.Corner(0), hi = lo;
    // A box can be turned, so its bounds come from all eight corners and may take in tiles the box
    // itself misses.
    for (int k = 1; k < 8; ++k) lo = Vector3::Min(lo, box.Corner(k)), hi = Vector3::Max(hi, box.Corner(k));
    addToTiles(lo, hi, &NavTileContents::boxes, static_cast<int>(i));
  }

  const float minY = geometry.boundsMin().y - settings_.cellHeight;
  const float maxY = geometry.boundsMax().y + settings_.agentHeight;
  for (int z = 0; z < tilesZ; ++z) {
    for (int x = 0; x < tilesX; ++x) {
      Vector3 tileMin{layout.origin.x + x * width, minY, layout.origin.z + z * width};
      Vector3 tileMax{tileMin.x + width, maxY, tileMin.z + width};
      NavTileData tile = tileBuilder.Build(x, z, tileMin, tileMax, buckets[static_cast<size_t>(z * tilesX + x)]);
      if (tile.data && !mesh->AddTile(tile.data, tile.size))
        Debug::LogError("navigation build: Detour refused tile (" + std::to_string(x) + ", " + std::to_string(z) + ")");
    }
  }
  return mesh;
}

std::unique_ptr<NavMesh> NavMeshBuilder::BuildCached(const NavGeometry& geometry,
                                                     const std::filesystem::path& cacheFolder) const {
  NavMeshCache cache(cacheFolder);
  uint64_t key = NavMeshCache::Key(geometry, settings_);
  if (auto mesh = cache.Load(key, settings_)) return mesh;
  auto mesh = Build(geometry);
  // A failed write does not matter to the caller: the mesh is returned all the same, and the next
  // run builds it again.
  cache.Store(*mesh, key);
  return mesh;
}

}  // namespace gc
