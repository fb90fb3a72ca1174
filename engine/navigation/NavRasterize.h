#pragma once
#include "engine/navigation/NavGeometry.h"

class rcContext;
struct rcHeightfield;

namespace gc {

// Internal to the tile builder: how level pieces become Recast spans.

// The Recast area of a surface triangle: its own walkable area when a walker can stand on
// it (not steeper than the slope whose cosine is minUpNormal), else none.
unsigned char SurfaceArea(Vector3 a, Vector3 b, Vector3 c, NavArea area, float minUpNormal);

// Writes a solid box into the heightfield. An upright box fills every column it touches from
// its bottom to its top; a tilted one is drawn by its faces and filled along column centres.
void RasterizeBox(rcContext& ctx, const NavBox& box, rcHeightfield& solid, int flagMergeThreshold, float minUpNormal);

}  // namespace gc
