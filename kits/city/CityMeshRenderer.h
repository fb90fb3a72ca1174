#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "kits/city/CityGeometry.h"

namespace gc {

// The side of a square sector of the drawn city: a block and its streets.
constexpr float kCitySectorSize = 72.0f;

// Gives a city part its drawn meshes (vertex-coloured, lit, casting shadows), one child object
// for each sector the part reaches into, and one more for each facade style its buildings there
// wear; `seed` picks the facades' lit windows.
void AttachCityMesh(GameObject* part, const CityMeshGroup& group, uint64_t seed);

}  // namespace gc
