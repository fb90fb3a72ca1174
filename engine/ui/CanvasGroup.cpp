/*
 * Makes the group's three settings known by name to the engine's reflection.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Reflection.h"

namespace gc::ui {

GC_REFLECT(CanvasGroup, Behaviour) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace gc::ui
