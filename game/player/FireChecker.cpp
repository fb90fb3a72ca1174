/*
 * Registers a component with no members; GameControl tests only its presence.
 */
#include "game/player/FireChecker.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(FireChecker, Script) {}

}  // namespace gc
