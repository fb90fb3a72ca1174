#pragma once
#include "engine/core/GameObject.h"
#include "kits/city/CityGeometry.h"

namespace gc {

// Gives a city part its drawn mesh (vertex-coloured, lit, casting shadows).
void AttachCityMesh(GameObject* part, const CityMeshGroup& group);

}  // namespace gc
