/*
 * Gives each object an id and a shared handle, and passes destroy and keep-alive requests to the
 * current World. Refs share the handle, which is how they notice that an object is gone.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace gc {
namespace {
int nextInstanceId = 1;
}

void ThrowMissingReference(const char* typeName) {
  throw MissingReferenceException(std::string("the object of type ") + typeName +
                                  " has been destroyed but is still being used");
}

Object::Object() : handle_(std::make_shared<ObjectHandle>()), instanceId_(nextInstanceId++) { handle_->object = this; }

// The handle lives on while a Ref holds it; unless cleared here, Ref::get would return a dead
// pointer.
Object::~Object() { handle_->object = nullptr; }

// An object with a separate owner, such as a component, shows the owner's name, and SetName
// renames that owner.
const std::string& Object::name() const {
  const GameObject* owner = const_cast<Object*>(this)->OwnerObject();
  return owner && owner != this ? owner->name_ : name_;
}

void Object::SetName(std::string name) {
  GameObject* owner = OwnerObject();
  (owner && owner != this ? owner->name_ : name_) = std::move(name);
}

void Object::Destroy(Object* object, float delay) {
  if (object) World::current().RequestDestroy(object, delay);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  GameObject* go = object->OwnerObject();
  // Marks the root, so a child or a component may be passed too.
  if (go) World::current().MarkDontDestroyOnLoad(go->transform()->root()->gameObject());
}

}  // namespace gc
