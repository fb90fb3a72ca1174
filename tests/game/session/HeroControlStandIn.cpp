#include "tests/game/session/HeroControlStandIn.h"

#include "engine/core/Reflection.h"
#include "game/session/GameManager.h"

namespace gc::test {
namespace {

[[maybe_unused]] const bool registered = TypeRegistry::Register<HeroControlStandIn, Script>(
    GameManager::kHeroControllerType, [](TypeBuilder<HeroControlStandIn>&) {});

}  // namespace
}  // namespace gc::test
