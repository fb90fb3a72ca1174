/*
 * Moves a content rectangle under a viewport, by drag, by distance or to a normalized position.
 * Distances are compared in canvas units, where content and viewport share one scale, and
 * converted to the content's parent units just before its anchoredPosition is changed. A drag goes
 * from pixels to canvas units and then through Scroll, which drops locked axes and applies the
 * clamp.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEnums.h"

namespace gc::ui {
namespace {

// How far [lo, hi] may move by `delta` and still cover [viewLo, viewHi] (or stay inside it when
// it is the smaller of the two).
float ClampAxis(float lo, float hi, float viewLo, float viewHi, float delta) {
  float minDelta, maxDelta;
  // For content 0..300 in a view 0..100, the limits are 100 - 300 = -200 and 0 - 0 = 0, so a delta
  // of -250 becomes -200. Content smaller than the view swaps the two edges, which keeps minDelta
  // at or below maxDelta.
  if (hi - lo >= viewHi - viewLo) {
    minDelta = viewHi - hi;
    maxDelta = viewLo - lo;
  } else {
    minDelta = viewLo - lo;
    maxDelta = viewHi - hi;
  }
  return delta < minDelta ? minDelta : delta > maxDelta ? maxDelta : delta;
}

float Normalised(float lo, float hi, float viewLo, float viewHi) {
  // Content 300 wide in a view of 100 has room 200; with its left edge 50 before the view's, the
  // result is 0.25. Content that fits has no room and reports 0.
  float room = (hi - lo) - (viewHi - viewLo);
  return room > 0.0f ? (viewLo - lo) / room : 0.0f;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
  RectTransform* view = viewRect();
  // content is dereferenced below without a test, so callers check it first, as Scroll does.
  if (movementType != ScrollMovementType::Clamped || !view) return delta;
  Rect c = content->canvasRect(), v = view->canvasRect();
  return {ClampAxis(c.xMin(), c.xMax(), v.xMin(), v.xMax(), delta.x),
          ClampAxis(c.yMin(), c.yMax(), v.yMin(), v.yMax(), delta.y)};
}

void ScrollRect::Scroll(Vector2 canvasDelta) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) canvasDelta.x = 0;
  if (!vertical) canvasDelta.y = 0;
  Vector2 d = ClampOffset(canvasDelta);
  if (d == Vector2::zero()) return;
  c->SetAnchoredPosition(c->anchoredPosition() + c->CanvasToParentDelta(d));
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* view = viewRect();
  if (!content || !view) return {};
  Rect c = content->canvasRect(), v = view->canvasRect();
  return {Normalised(c.xMin(), c.xMax(), v.xMin(), v.xMax()), Normalised(c.yMin(), c.yMax(), v.yMin(), v.yMax())};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!c || !view) return;
  Rect cr = c->canvasRect(), v = view->canvasRect();
  auto delta = [](float t, float lo, float hi, float viewLo, float viewHi) {
    float room = (hi - lo) - (viewHi - viewLo);
    // Solves the formula of Normalised for the content's low edge, then subtracts where that edge
    // is now. Clamping t keeps the content within its room.
    return room > 0.0f ? (viewLo - Mathf::Clamp01(t) * room) - lo : 0.0f;
  };
  Vector2 d{horizontal ? delta(position.x, cr.xMin(), cr.xMax(), v.xMin(), v.xMax()) : 0.0f,
            vertical ? delta(position.y, cr.yMin(), cr.yMax(), v.yMin(), v.yMax()) : 0.0f};
  c->SetAnchoredPosition(c->anchoredPosition() + c->CanvasToParentDelta(d));
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = isActiveAndEnabled() && content; }

void ScrollRect::OnDrag(PointerEventData& e) {
  // content is tested again because it can be emptied or switched between two drag events.
  if (!dragging_ || !content) return;
  Scroll(content->ScreenToCanvasDelta(e.delta));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

GC_REFLECT(ScrollRect, Behaviour) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType);
}

}  // namespace gc::ui
