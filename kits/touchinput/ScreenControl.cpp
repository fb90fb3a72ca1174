/*
 * Keeps the id of the one pointer a control holds and turns pointer events into the press hooks of
 * the derived classes. Poll then either runs the bindings or, when the control is blocked or not
 * interactable, makes it let go. A forced release takes the same way as a lifted finger, so
 * PressEnded runs for both.
 */
#include "kits/touchinput/ScreenControl.h"

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "kits/touchinput/PointerRouter.h"

namespace gc {

GC_REFLECT(ScreenControl, Script) {
  type.Field("area", &ScreenControl::area)
      .Field("sortOrder", &ScreenControl::sortOrder)
      .Field("interactable", &ScreenControl::interactable);
}

Rect ScreenControl::screenRect() const {
  // A RectTransform takes precedence over area. Otherwise, on a screen 800 pixels wide, an x of
  // 0.5 and a width of 0.25 give a rectangle starting at 400 and 200 wide.
  if (const auto* rect = GetComponent<ui::RectTransform>()) return rect->screenRect();
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  return {area.x * w, area.y * h, area.width * w, area.height * h};
}

bool ScreenControl::onCanvas() const { return GetComponent<ui::RectTransform>() != nullptr; }

bool ScreenControl::Contains(Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }

void ScreenControl::OnPointerDown(ui::PointerEventData& e) {
  if (!takesInput() || isPressed()) return;
  pointerId_ = e.pointerId;
  last_ = e;
  e.Use();
  PressStarted(e);
}

void ScreenControl::OnDrag(ui::PointerEventData& e) {
  if (!Holds(e.pointerId)) return;
  last_ = e;
  e.Use();
  PressMoved(e);
}

void ScreenControl::OnPointerUp(ui::PointerEventData& e) {
  if (!Holds(e.pointerId)) return;
  // Cleared before PressEnded, so a handler that disables the control does not set off a second
  // release through LetGo.
  pointerId_ = kNoPointer;
  e.Use();
  PressEnded(e);
}

void ScreenControl::Poll() {
  // A panel that has the keys (a briefing, the pause panel) holds the controls beneath it still.
  ui::FocusNavigator* navigator = ui::FocusNavigator::FindCurrent();
  if (interactable && !(navigator && navigator->Blocks(gameObject()))) {
    PollBindings();
    return;
  }
  LetGo();
}

// Poll repeats this every frame while the control is blocked, so ReleaseAll must cope with nothing
// being held.
void ScreenControl::LetGo() {
  if (isPressed()) {
    ui::PointerEventData e = last_;
    e.delta = Vector2::zero();
    OnPointerUp(e);
  }
  ReleaseAll();
}

void ScreenControl::OnEnable() {
  Configure();
  World::current().Service<PointerRouter>().Add(this);
}

void ScreenControl::OnDisable() {
  LetGo();
  // The world may have no router at this point, and then there is nothing to leave.
  if (PointerRouter* router = World::current().FindService<PointerRouter>()) router->Remove(this);
}

}  // namespace gc
