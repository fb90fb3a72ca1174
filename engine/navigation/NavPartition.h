#pragma once

namespace gc {

// How Recast splits walkable space into regions. Watershed gives the nicest polygons and is
// the slowest; monotone is the fastest and makes long thin polygons; layers sits between.
enum class NavPartition { Watershed, Monotone, Layers };

}  // namespace gc
