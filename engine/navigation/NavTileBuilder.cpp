/*
 * Builds the Detour data of one tile from the triangles and boxes that reach into it. Build runs
 * the Recast stages in a fixed order, each working on the result of the one before, and a stage
 * that fails or leaves no contours or polygons ends it with an empty NavTileData. The intermediate
 * results sit in owning pointers, so an early return frees them. Settings and geometry are held by
 * reference and must outlive the builder; the index and area lists are members reused from call to
 * call, so one builder can run only one Build at a time.
 */
#include "engine/navigation/NavTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/NavRasterize.h"

namespace gc {

namespace {

// Recast's own complaints go to the game's log.
class NavBuildContext : public rcContext {
 public:
  // Logging stays on because Recast calls doLog only then; the timers are off, as the build reads
  // no timings.
  NavBuildContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    std::string line = "navigation build: " + std::string(message, static_cast<size_t>(length));
    // Its warnings are about cosmetic repairs of the detail mesh; only errors matter.
    if (category == RC_LOG_ERROR) Debug::LogError(line);
  }
};

// Makes Recast's matching free function part of the pointer's type, so the deleter holds no state
// and an object cannot be released with the wrong function.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Detour's own limit (DT_VERTS_PER_POLYGON); dtCreateNavMeshData refuses more.
constexpr int kVertsPerPoly = 6;

// The settings in Recast's voxel units for one tile.
rcConfig TileConfig(const NavMeshBuildSettings& s, Vector3 tileMin, Vector3 tileMax) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the voxels never grant the agent more
  // than its settings do. With a cell height of 0.2, a height of 1.9 becomes 10 voxels and a climb
  // of 0.5 becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  // Areas go from world units to cells: 2 square units at a cell size of 0.5 are 2 / 0.25 = 8
  // cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
  cfg.maxVertsPerPoly = kVertsPerPoly;
  // The setting counts in cells. Below 0.9 it becomes 0, which Build takes as the sign to skip the
  // detail mesh.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
  cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
  cfg.tileSize = s.tileSize;
  // Erosion also eats inwards from the edge of the field, so the border has to be wider than the
  // radius to keep that loss out of the tile itself.
  cfg.borderSize = cfg.walkableRadius + 3;
  // A tile of 64 cells with a radius of 2 cells has a border of 5 and a field 74 cells wide.
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  float border = cfg.borderSize * cfg.cs;
  // The caller passes the bare tile bounds; only x and z are widened, height is taken as given.
  cfg.bmin[0] = tileMin.x - border;
  cfg.bmin[1] = tileMin.y;
  cfg.bmin[2] = tileMin.z - border;
  cfg.bmax[0] = tileMax.x + border;
  cfg.bmax[1] = tileMax.y;
  cfg.bmax[2] = tileMax.z + border;
  return cfg;
}

bool Partition(rcContext& ctx, NavPartition partition, const rcConfig& cfg, rcCompactHeightfield& chf) {
  switch (partition) {
    case NavPartition::Watershed:
      // The watershed reads the distance field, so that has to be built first; the other two
      // methods work without it.
      return rcBuildDistanceField(&ctx, chf) &&
             rcBuildRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    case NavPartition::Monotone:
      return rcBuildRegionsMonotone(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    case NavPartition::Layers: return rcBuildLayerRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea);
  }
  // Reached only by a value outside the enum; Build then returns an empty tile.
  return false;
}

}  // namespace

NavTileBuilder::NavTileBuilder(const NavMeshBuildSettings& settings, const NavGeometry& geometry)
    : settings_(settings), geometry_(geometry) {}

int NavTileBuilder::borderCells() const {
  // Has to stay equal to borderSize in TileConfig. A radius of 0.5 with cells of 0.3 gives 2 + 3 =
  // 5.
  return static_cast<int>(std::ceil(settings_.agentRadius / settings_.cellSize)) + 3;
}

NavTileData NavTileBuilder::Build(int tileX, int tileZ, Vector3 tileMin, Vector3 tileMax,
                                  const NavTileContents& contents) {
  if (contents.triangles.empty() && contents.boxes.empty()) return {};
  NavBuildContext ctx;
  rcConfig cfg = TileConfig(settings_, tileMin, tileMax);

  // Triangles too steep to stand on still block, as walls do.
  const float minUpNormal = std::cos(settings_.agentMaxSlope * Mathf::Deg2Rad);
  const std::vector<Vector3>& verts = geometry_.vertices();
  const std::vector<int>& indices = geometry_.indices();
  tileIndices_.clear();
  tileAreas_.clear();
  for (int t : contents.triangles) {
    // Triangle t owns three indices in a row, so t = 4 starts at 12. They keep pointing into the
    // whole vertex array, which is why no vertices are copied.
    const int* tri = &indices[t * 3];
    tileIndices_.insert(tileIndices_.end(), tri, tri + 3);
    // One area for each index triple; the size of this list is later passed to Recast as the
    // triangle count.
    tileAreas_.push_back(SurfaceArea(verts[tri[0]], verts[tri[1]], verts[tri[2]], geometry_.areas()[t], minUpNormal));
  }

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};
  // The check for emptiness also keeps verts[0] from being read when the tile holds only boxes.
  if (!tileAreas_.empty() &&
      !rcRasterizeTriangles(&ctx, &verts[0].x, static_cast<int>(verts.size()), tileIndices_.data(), tileAreas_.data(),
                            static_cast<int>(tileAreas_.size()), *solid, cfg.walkableClimb))
    return {};
  for (int b : contents.boxes) RasterizeBox(ctx, geometry_.boxes()[b], *solid, cfg.walkableClimb, minUpNormal);
  // The order matters: this filter makes low obstacles walkable again and would undo the ledge
  // filter's work if it ran after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
  // The compact field now holds all that the later stages read, so the voxels are freed early to
  // lower peak memory.
  solid.reset();
  // Shrinks the walkable area by the agent's radius before regions are made, so the polygons cover
  // places where the agent's centre may be.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  if (!Partition(ctx, settings_.partition, cfg, *chf)) return {};

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
  // Geometry without walkable ground ends here; that is a normal result and logs nothing.
  if (contours->nconts == 0) return {};
  PolyMesh polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return {};
  if (polys->npolys == 0) return {};
  // Without sampling Detour triangulates the polygons itself (Recast's detail pass cannot run
  // with a sample distance of 0).
  PolyMeshDetail detail;
  if (cfg.detailSampleDist > 0.0f) {
    detail.reset(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
      return {};
  }
  // Recast leaves the flags at zero, and Detour's query filter passes only polygons with a
  // matching flag, so without this step paths would find nothing.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = NavAreaFlag(static_cast<NavArea>(polys->areas[i]));

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  if (detail) {
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
  }
  // These three are in world units, unlike the voxel counts in cfg.
  params.walkableHeight = settings_.agentHeight;
  params.walkableRadius = settings_.agentRadius;
  params.walkableClimb = settings_.agentMaxClimb;
  params.tileX = tileX;
  // Detour calls the second grid coordinate y; here it runs along world z.
  params.tileY = tileZ;
  params.tileLayer = 0;
  // Recast took the border off these bounds when it traced the contours, whereas cfg.bmin and
  // cfg.bmax still include it.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  NavTileData tile;
  if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
    Debug::LogError("navigation build: tile (" + std::to_string(tileX) + ", " + std::to_string(tileZ) +
                    ") has too many vertices or polygons for Detour");
    return {};
  }
  return tile;
}

}  // namespace gc
