#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace gc::ui {

// What the interface needs to know of a component, worked out once per concrete type: routing
// a press asks the same questions of the same few types over and over, and a dynamic_cast
// across shared libraries compares type names.
class ComponentKinds {
 public:
  enum Bit : uint32_t {
    kBehaviour = 1u << 0,
    kPointerDown = 1u << 1,
    kPointerUp = 1u << 2,
    kPointerClick = 1u << 3,
    kBeginDrag = 1u << 4,
    kDrag = 1u << 5,
    kEndDrag = 1u << 6,
    kPointerEnter = 1u << 7,
    kPointerExit = 1u << 8,
    kCanvas = 1u << 9,
    kCanvasGroup = 1u << 10,
    kRectMask = 1u << 11,
    kSelectable = 1u << 12,
    kScript = 1u << 13,
    kRectTransform = 1u << 14,
  };

  static uint32_t Of(const Component* c);
  // Whether the component takes part: not being destroyed, its object active and, for a
  // Behaviour, enabled.
  static bool IsLive(const Component* c);
  // The first component of the object of that kind (destroyed ones skipped), or null.
  template <class T>
  static T* Find(const GameObject* go, Bit bit) {
    for (const auto& c : go->components())
      if ((Of(c.get()) & bit) && !c->isDestroyRequested()) return dynamic_cast<T*>(c.get());
    return nullptr;
  }
  // Whether the object has a live component of that kind.
  static bool HasLive(const GameObject* go, Bit bit);
};

}  // namespace gc::ui
