#pragma once
#include "engine/core/Script.h"

namespace gc::test {

// Stands in for the player module's hero controller: registered under its type name, so the
// mission controller finds it as it would find the real one.
class HeroControlStandIn : public Script {};

}  // namespace gc::test
