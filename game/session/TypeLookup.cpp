/*
 * Resolves a type by its registered name and returns the first matching component that is not
 * marked for destruction.
 */
#include "game/session/TypeLookup.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace gc {

Component* TypeLookup::FindOn(const GameObject* object, const std::string& typeName) {
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) return nullptr;
  for (const auto& component : object->components())
    if (!component->isDestroyRequested() && type->isInstance(component.get())) return component.get();
  return nullptr;
}

Component* TypeLookup::FindInWorld(const std::string& typeName) {
  Component* found = nullptr;
  World::current().ForEachLiveObject([&](GameObject* go) {
    // The walk visits the remaining objects after a match, so the !found test is what keeps the
    // first result.
    if (!found && go->activeInHierarchy()) found = FindOn(go, typeName);
  });
  return found;
}

}  // namespace gc
