#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace gc {

class GameObject;
class Transform;
struct TypeInfo;

// Something attached to a game object. Components never outlive their object.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponents() const;

  // The registered type name of this component (its class name).
  std::string typeName() const;

 protected:
  Component() = default;
  GameObject* OwnerObject() override { return gameObject_; }

  // Engine-side hooks, called by the object's lifecycle. Scripts see these as Awake/OnEnable/...
  virtual void InternalAwake() {}
  virtual void InternalEnable() {}
  virtual void InternalDisable() {}
  virtual void InternalDestroy() {}
  // Whether the component takes part in enable/disable (Behaviours do; Transform does not).
  virtual bool isEnabledSelf() const { return true; }
  bool isAwake() const { return awoken_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool live_ = false;       // between an enable notice and its matching disable notice
  bool destroyed_ = false;  // its destruction has begun: InternalDestroy runs once
};

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

 protected:
  bool isEnabledSelf() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace gc
