#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace gc {

class GameObject;

// Base of everything the engine owns: game objects and their components.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const;
  void SetName(std::string name);
  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

  // Destroys at the end of this frame, or after `delay` seconds of game time.
  static void Destroy(Object* object, float delay = 0.0f);
  template <class T>
  static void Destroy(const Ref<T>& ref, float delay = 0.0f) {
    Destroy(static_cast<Object*>(ref.get()), delay);
  }
  // Keeps a root game object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(Object* object);

  bool isDestroyRequested() const { return destroyRequested_; }

 protected:
  Object();
  virtual GameObject* OwnerObject() = 0;

 private:
  friend class World;
  friend class GameObject;
  std::shared_ptr<ObjectHandle> handle_;
  std::string name_;
  int instanceId_;
  bool destroyRequested_ = false;
};

}  // namespace gc
