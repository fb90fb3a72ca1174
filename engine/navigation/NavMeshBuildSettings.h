#pragma once
#include "engine/navigation/NavPartition.h"

namespace gc {

// The walker the mesh is built for and how finely the world is sampled. Distances in metres,
// the slope in degrees. Cell counts are in voxels of cellSize (horizontal) and cellHeight.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;   // steps and curbs up to this height are walked over
  float agentMaxSlope = 45.0f;  // steeper walkable triangles are treated as walls

  float cellSize = 0.25f;  // half the radius: corners stay within a quarter metre
  float cellHeight = 0.1f;
  int tileSize = 128;  // cells per tile side

  NavPartition partition = NavPartition::Monotone;
  float minRegionArea = 4.0f;     // square metres: smaller islands are dropped
  float mergeRegionArea = 20.0f;  // square metres: smaller regions merge into neighbours
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;  // cells
  // Cells between height samples inside polygons; 0 takes heights from polygon corners only,
  // which is exact on the city's flat and evenly sloped ground and much quicker to build.
  float detailSampleDistance = 0.0f;
  float detailSampleMaxError = 1.0f;  // cells of cellHeight

  // Throws std::invalid_argument naming the first setting that cannot build a mesh.
  void Validate() const;
};

}  // namespace gc
