#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace gc {

struct Scene;

// An object of the game world: a name, a tag, a layer, an active flag, a transform and components.
class GameObject final : public Object {
 public:
  // Creates an active object in the active scene (or under `parent`).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The scene this object belongs to (a handle the scene manager gives out; 0 = none yet).
  int sceneHandle() const { return sceneHandle_; }
  // True for template objects: they are never awake and never found; Instantiate copies them.
  bool isTemplate() const { return isTemplate_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponentByName(const std::string& typeName);
  void RemoveComponent(Component* component);  // deferred like Destroy(component)

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parentObject())
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds an active object by name, or by a path of names from a root ("Canvas/Panel/Button").
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  // "Root/Child/Leaf": the names from the root down, for messages.
  std::string path() const;
  GameObject* parentObject() const;

 protected:
  GameObject* OwnerObject() override { return this; }

 private:
  friend class World;
  friend class Transform;
  friend class Behaviour;
  GameObject();
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(out, includeInactive);
  }
  void UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  int sceneHandle_ = 0;
  size_t worldIndex_ = 0;
  // How far its destruction has gone. A dying object's components no longer wake; one moved out
  // to a living parent before its OnDestroy ran lives on (World::DestroyObjectNow).
  enum class Teardown : unsigned char { None, Disabled, Destroyed };
  Teardown teardown_ = Teardown::None;
  bool requestedBeforeTeardown_ = false;  // Destroy() had been asked before the teardown began
  bool teardownTarget_ = false;           // the object whose destruction was asked for: never saved
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace gc
