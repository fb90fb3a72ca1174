#pragma once
#include <string>

namespace gc {

class Component;
class GameObject;

// Finds components of the types that modules built on top of this one provide (the hero's
// controller, the helicopter's), by the names they register under, so this module needs none
// of their headers.
class TypeLookup {
 public:
  // The first component of the registered type on the object, or null.
  static Component* FindOn(const GameObject* object, const std::string& typeName);
  // The first component of the registered type on an active object of the world, or null.
  static Component* FindInWorld(const std::string& typeName);
};

}  // namespace gc
