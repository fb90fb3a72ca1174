/*
 * Sorts components into bit masks by concrete type and answers whether they are live. The first
 * question about a type runs every cast and stores the result in a map shared by all callers;
 * later ones are a lookup. The liveness checks build on that mask and read the component's current
 * state each time.
 */
#include "engine/ui/ComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Script.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace gc::ui {
namespace {

// One type may carry several bits: a CanvasGroup gets kBehaviour and kCanvasGroup, 1 + 1024 =
// 1025. A new Bit needs its line here, or it is never set.
uint32_t Classify(const Component* c) {
  uint32_t bits = 0;
  auto has = [&](bool yes, ComponentKinds::Bit bit) { bits |= yes ? bit : 0u; };
  has(dynamic_cast<const Behaviour*>(c), ComponentKinds::kBehaviour);
  has(dynamic_cast<const IPointerDownHandler*>(c), ComponentKinds::kPointerDown);
  has(dynamic_cast<const IPointerUpHandler*>(c), ComponentKinds::kPointerUp);
  has(dynamic_cast<const IPointerClickHandler*>(c), ComponentKinds::kPointerClick);
  has(dynamic_cast<const IBeginDragHandler*>(c), ComponentKinds::kBeginDrag);
  has(dynamic_cast<const IDragHandler*>(c), ComponentKinds::kDrag);
  has(dynamic_cast<const IEndDragHandler*>(c), ComponentKinds::kEndDrag);
  has(dynamic_cast<const IPointerEnterHandler*>(c), ComponentKinds::kPointerEnter);
  has(dynamic_cast<const IPointerExitHandler*>(c), ComponentKinds::kPointerExit);
  has(dynamic_cast<const Canvas*>(c), ComponentKinds::kCanvas);
  has(dynamic_cast<const CanvasGroup*>(c), ComponentKinds::kCanvasGroup);
  has(dynamic_cast<const RectMask2D*>(c), ComponentKinds::kRectMask);
  has(dynamic_cast<const Selectable*>(c), ComponentKinds::kSelectable);
  has(dynamic_cast<const Script*>(c), ComponentKinds::kScript);
  has(dynamic_cast<const RectTransform*>(c), ComponentKinds::kRectTransform);
  return bits;
}

}  // namespace

// The component must not be null, since its dynamic type is read. The mask is cached per type, so
// nothing that varies between instances, such as being enabled, may become a bit.
uint32_t ComponentKinds::Of(const Component* c) {
  // Keyed by the type's identity record: a type seen through two records only costs two entries.
  static std::unordered_map<const std::type_info*, uint32_t> kinds;
  const std::type_info* type = &typeid(*c);
  auto it = kinds.find(type);
  if (it != kinds.end()) return it->second;
  return kinds[type] = Classify(c);
}

bool ComponentKinds::IsLive(const Component* c) {
  if (c->isDestroyRequested()) return false;
  // The bit has proved the type, so a static_cast will do.
  if (Of(c) & kBehaviour) return static_cast<const Behaviour*>(c)->isActiveAndEnabled();
  return c->gameObject()->activeInHierarchy();
}

bool ComponentKinds::HasLive(const GameObject* go, Bit bit) {
  for (const auto& c : go->components())
    if ((Of(c.get()) & bit) && IsLive(c.get())) return true;
  return false;
}

}  // namespace gc::ui
