#include "tests/game/session/StandIns.h"

#include "engine/core/Reflection.h"
#include "game/session/GameManager.h"

namespace gc::test {
namespace {

template <class T>
void NoFields(TypeBuilder<T>&) {}

[[maybe_unused]] const bool heroRegistered =
    TypeRegistry::Register<HeroControlStandIn, Script>(GameManager::kHeroControllerType, &NoFields<HeroControlStandIn>);
[[maybe_unused]] const bool heliRegistered =
    TypeRegistry::Register<HeliControlStandIn, Script>(GameManager::kHeliControllerType, &NoFields<HeliControlStandIn>);

}  // namespace
}  // namespace gc::test
