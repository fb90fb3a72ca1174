/*
 * Supplies what widgets share: a cached RectTransform, a tinted colour, a rectangle hit test, and
 * registration with the CanvasSystem while enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace gc::ui {

RectTransform* Graphic::rectTransform() const {
  // An empty cache is looked up again on each call, so a RectTransform added later is still found.
  if (RectTransform* rt = rect_.get()) return rt;
  rect_ = gameObject()->GetComponent<RectTransform>();
  return rect_.get();
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Color Graphic::drawColor() const {
  // Without a live tint source the plain colour is drawn.
  if (Selectable* s = tintSource_.get()) return color * s->stateColor();
  return color;
}

void Graphic::SetTintSource(Selectable* source) { tintSource_ = source; }

bool Graphic::HitTest(Vector2 screenPoint) const {
  RectTransform* rt = rectTransform();
  return rt && rt->frame().screen.Contains(screenPoint);
}

void Graphic::InternalAwake() { rect_ = RectTransform::Of(gameObject()); }

void Graphic::InternalEnable() { CanvasSystem::current().Add(this); }

void Graphic::InternalDisable() {
  // FindService does not create the system, so there may be none to leave.
  if (auto* system = World::current().FindService<CanvasSystem>()) system->Remove(this);
}

GC_REFLECT(Graphic, Behaviour) { type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

}  // namespace gc::ui
