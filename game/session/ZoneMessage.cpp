/*
 * Registers the message text for reflection under the name "text".
 */
#include "game/session/ZoneMessage.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(ZoneMessage, Script) { type.Field("text", &ZoneMessage::text); }

}  // namespace gc
