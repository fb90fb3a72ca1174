/*
 * Exposes the four follow-camera settings by name for reflection; the values are only stored here,
 * never applied.
 */
#include "game/session/CamStats.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(CamStats, Script) {
  type.Field("distance", &CamStats::distance)
      .Field("height", &CamStats::height)
      .Field("rotationDamping", &CamStats::rotationDamping)
      .Field("heightDamping", &CamStats::heightDamping);
}

}  // namespace gc
