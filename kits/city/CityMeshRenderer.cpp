#include "kits/city/CityMeshRenderer.h"

namespace gc {

void AttachCityMesh(GameObject*, const CityMeshGroup&) {
  // Drawing comes with the renderer's component layer.
}

}  // namespace gc
