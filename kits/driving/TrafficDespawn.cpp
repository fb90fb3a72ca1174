/*
 * Registers the marker's one distance with reflection, so it can be set as data.
 */
#include "kits/driving/TrafficDespawn.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(TrafficDespawn, Script) { type.Field("despawnDistance", &TrafficDespawn::despawnDistance); }

}  // namespace gc
