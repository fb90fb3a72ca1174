/*
 * Holds a game object's own flags and component list, and leaves creation, waking and activation
 * to the current World. An object is active in the hierarchy only if it and all its ancestors are
 * active; that result is stored per object and refreshed down the tree. The static finders walk
 * the World's live objects and return active ones only.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace gc {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::current().CreateGameObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
  // A refused layer leaves the old one in place.
  if (layer < 0 || layer > 31) {
    Debug::LogError("layer " + std::to_string(layer) + " for \"" + path() + "\" is outside 0..31");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::current().RefreshActivation(this);
}

// Walks the whole subtree and lists the objects whose state flipped, parents before children. If a
// parent turns off, a child with activeSelf false was inactive already and isn't listed. It calls
// no hooks itself; the caller gets the list to act on.
void GameObject::UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    changed.push_back(this);
  }
  for (Transform* child : transform_->children()) child->gameObject()->UpdateActiveInHierarchy(now, changed);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before it wakes, because waking code may call
  // transform() or GetComponent, which need both.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  World::current().WakeComponent(raw);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
  const TypeInfo* info = TypeRegistry::Find(typeName);
  // Unknown types and types registered without a create function both give null, with nothing
  // logged.
  if (!info || !info->create) return nullptr;
  return info->create(this);
}

void GameObject::RemoveComponent(Component* component) { Object::Destroy(component); }

GameObject* GameObject::parentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

std::string GameObject::path() const {
  std::string out = name();
  for (const GameObject* p = parentObject(); p; p = p->parentObject()) out = p->name() + "/" + out;
  return out;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  World& world = World::current();
  size_t slash = nameOrPath.find('/');
  GameObject* found = nullptr;
  if (slash == std::string::npos) {
    world.ForEachLiveObject([&](GameObject* go) {
      if (!found && go->activeInHierarchy() && go->name() == nameOrPath) found = go;
    });
    return found;
  }
  // "/Canvas/Panel" needs a Canvas without a parent; "Canvas/Panel" may start at a Canvas at any
  // depth. Both split into first "Canvas" and rest "Panel".
  bool rooted = nameOrPath[0] == '/';
  std::string path = rooted ? nameOrPath.substr(1) : nameOrPath;
  std::string first = path.substr(0, path.find('/'));
  std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
  world.ForEachLiveObject([&](GameObject* go) {
    if (found || go->name() != first || (rooted && go->parentObject())) return;
    Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
    // Only the object at the end of the path must be active. If it is missing or inactive, the
    // search goes on to the next object named first.
    if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
  });
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  World::current().ForEachLiveObject([&](GameObject* go) {
    if (!found && go->activeInHierarchy() && go->tag() == tag) found = go;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  World::current().ForEachLiveObject([&](GameObject* go) {
    if (go->activeInHierarchy() && go->tag() == tag) out.push_back(go);
  });
  return out;
}

}  // namespace gc
