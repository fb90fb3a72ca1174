#pragma once
#include "engine/core/Script.h"

namespace gc::test {

// Stand in for components of the modules built on this one, registered under their type names,
// so the mission controller finds them as it would find the real ones.
class HeroControlStandIn : public Script {};
class HeliControlStandIn : public Script {};

}  // namespace gc::test
