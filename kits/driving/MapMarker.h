#pragma once
#include <vector>

#include "engine/core/Script.h"
#include "engine/math/Color.h"

namespace gc {

// A point of interest the minimap draws: a mission target, a pick-up, a car. It shows while it
// is enabled on an active object; disabling hides it, removing it takes it off the map.
class MapMarker : public Script {
 public:
  Color color{0.95f, 0.2f, 0.15f, 1.0f};
  float size = 12.0f;       // pixels across
  bool clampToEdge = true;  // a marker beyond the map's range sits on its rim, pointing the way

  // Every marker showing now, in the order they came on.
  static const std::vector<MapMarker*>& shown();
  // Takes the object's marker off the map for good; an object without one is left as it is.
  // True when there was one.
  static bool RemoveFrom(GameObject* object);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gc
