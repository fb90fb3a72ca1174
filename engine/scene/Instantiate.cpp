/*
 * Copies an object tree in two passes: the first builds the objects and components and records
 * which copy stands for which original, and the second copies the fields with that record at hand.
 * InstantiateAt wraps this in a separate scene handle, then places, parents and wakes the finished
 * copy. CloneTree alone does neither the placing nor the waking.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace gc {
namespace {

struct Pair {
  Component* from;
  Component* to;
  const TypeInfo* type;
};

GameObject* CopyStructure(GameObject* original, Transform* parent, CloneMap& map, std::vector<Pair>& pairs) {
  GameObject* copy = GameObject::Create(original->name(), parent);
  copy->SetTag(original->tag());
  copy->SetLayer(original->layer());
  Transform* from = original->transform();
  Transform* to = copy->transform();
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
  to->SetLocalScale(from->localScale());
  map.map[original] = copy;
  map.map[from] = to;
  for (const auto& component : original->components()) {
    Component* c = component.get();
    // The transform came with the new object and is copied by hand above; a component about to be
    // destroyed is left out.
    if (c == from || c->isDestroyRequested()) continue;
    const TypeInfo* type = TypeRegistry::Of(c);
    if (!type || !type->create) {
      Debug::LogWarning("cannot copy component " + c->typeName() + " of \"" + original->path() +
                        "\": it is not registered");
      continue;
    }
    Component* made = type->create(copy);
    map.map[c] = made;
    pairs.push_back({c, made, type});
  }
  for (Transform* child : from->children()) CopyStructure(child->gameObject(), to, map, pairs);
  // Set after the children are built, from the object's own flag rather than its state in the
  // hierarchy.
  copy->SetActive(original->activeSelf());
  return copy;
}

}  // namespace

GameObject* CloneTree(GameObject* original, Transform* parent) {
  CloneMap map;
  std::vector<Pair> pairs;
  GameObject* copy = CopyStructure(original, parent, map, pairs);
  // Waits until the whole tree is in the map, so a field can refer to an object or component that
  // was created after its owner.
  for (const Pair& p : pairs) p.type->ForEachField([&](const FieldInfo& field) { field.copy(p.to, p.from, map); });
  return copy;
}

namespace {
struct Pose {
  Vector3 position;
  Quaternion rotation;
};

GameObject* InstantiateAt(GameObject* original, Transform* parent, const Pose* pose) {
  if (!original) {
    Debug::LogError("Instantiate was given no object");
    return nullptr;
  }
  World& world = World::current();
  // Build the copy out of sight, so nothing wakes before every field is copied.
  int previous = world.SwapBuildingScene(world.NewSceneHandle());
  GameObject* copy = CloneTree(original, nullptr);
  if (pose) copy->transform()->SetPositionAndRotation(pose->position, pose->rotation);
  world.SwapBuildingScene(previous);
  // Goes to the scene that was being built when the call came, or to the active one if there was
  // none.
  world.MoveToScene(copy, previous ? previous : world.activeScene());
  // A given pose is in world space and was set while the copy had no parent, so it is kept through
  // the parenting. Without a pose the local placement is kept instead.
  if (parent) copy->transform()->SetParent(parent, pose != nullptr);
  world.RefreshActivation(copy);
  // Waking comes last, when the fields, scene, parent and active state are all settled.
  world.WakeTree(copy);
  return copy;
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) { return InstantiateAt(original, parent, nullptr); }

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  Pose pose{position, rotation};
  return InstantiateAt(original, parent, &pose);
}

}  // namespace gc
