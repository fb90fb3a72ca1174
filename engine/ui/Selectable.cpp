/*
 * Keeps a widget's pressed, hovered and focused flags and derives its tint from them. Pointer
 * events and SetFocused only change flags; stateColor() works out the colour when asked, so
 * nothing has to be refreshed after a change. Enabling registers this object as the tint source of
 * its target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gc::ui {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Otherwise a widget locked while held down would still count as pressed when unlocked.
  if (!interactable) pressed_ = false;
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  // The walk starts at this object, so a CanvasGroup beside the selectable counts as well.
  // Disabled groups are passed over.
  for (const GameObject* go = gameObject(); go; go = go->parentObject())
    if (CanvasGroup* group = go->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
      return false;
  return true;
}

Color Selectable::stateColor() const {
  // The order sets the priority: disabled hides pressed, and pressed hides highlighted.
  if (!IsInteractable()) return disabledColor;
  if (pressed_) return pressedColor;
  if (isHighlighted()) return highlightedColor;
  return normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::InternalEnable() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
  if (Graphic* g = targetGraphic.get()) g->SetTintSource(this);
}

void Selectable::InternalDisable() {
  // Clears what was left from before, so the widget does not come back pressed, hovered or
  // focused.
  pressed_ = false;
  hovered_ = false;
  focused_ = false;
}

GC_REFLECT(Selectable, Behaviour) {
  type.Property<bool>("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("focusColor", &Selectable::focusColor);
}

}  // namespace gc::ui
