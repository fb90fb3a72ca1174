#pragma once
#include "engine/core/Script.h"

namespace gc {

// Marks a vehicle that carries guns: getting into it shows its fire button and arms its guns.
class FireChecker : public Script {};

}  // namespace gc
