/*
 * Runs a button's onClick bindings, from a pointer click or from code, and passes along a text
 * with the object's path to say where the call came from.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace gc::ui {

void Button::Press() {
  // A button the player cannot see cannot be pressed either.
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  // With no canvas found, IsInteractable alone decides.
  if (!IsInteractable() || (canvas && !canvas->isShown())) return;
  EventSystem::current().RecordPress(gameObject());
  onClick.Invoke("Button \"" + gameObject()->path() + "\"");
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke("Button \"" + gameObject()->path() + "\"");
}

GC_REFLECT(Button, Selectable) { type.Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

}  // namespace gc::ui
