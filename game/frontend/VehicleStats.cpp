/*
 * Registers the price so that it can be reached by name.
 */
#include "game/frontend/VehicleStats.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(VehicleStats, Script) { type.Field("pointsPrice", &VehicleStats::pointsPrice); }

}  // namespace gc
