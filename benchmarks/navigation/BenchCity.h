#pragma once
#include "engine/navigation/NavGeometry.h"

namespace gc::bench {

// A 600 m x 600 m harbour-city stand-in: a 20 x 20 grid of 30 m blocks, each a building on a
// raised sidewalk, with roads between. 400 buildings, sizes and heights drawn from a fixed seed.
NavGeometry BenchCity();

}  // namespace gc::bench
