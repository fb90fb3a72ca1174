#include "kits/driving/MapMarker.h"

#include <algorithm>

#include "engine/core/Reflection.h"

namespace gc {
namespace {
// Each marker takes itself off as it stops showing, so no dead one stays listed.
std::vector<MapMarker*>& Shown() {
  static std::vector<MapMarker*> shown;
  return shown;
}
}  // namespace

GC_REFLECT(MapMarker, Script) {
  type.Field("color", &MapMarker::color).Field("size", &MapMarker::size).Field("clampToEdge", &MapMarker::clampToEdge);
}

const std::vector<MapMarker*>& MapMarker::shown() { return Shown(); }

bool MapMarker::RemoveFrom(GameObject* object) {
  if (!object) return false;
  MapMarker* marker = object->GetComponent<MapMarker>();
  if (!marker) return false;
  marker->SetEnabled(false);  // off the map at once; the component goes at the end of the frame
  Object::Destroy(marker);
  return true;
}

void MapMarker::OnEnable() {
  if (std::find(Shown().begin(), Shown().end(), this) == Shown().end()) Shown().push_back(this);
}

void MapMarker::OnDisable() { std::erase(Shown(), this); }

}  // namespace gc
