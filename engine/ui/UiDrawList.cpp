/*
 * Appends draw commands in call order, stamping each with the state its canvas passes down.
 */
#include "engine/ui/UiDrawList.h"

namespace gc::ui {

// The caller fills in the rest through the returned reference, which the next Add or Clear may
// invalidate.
UiDrawCommand& UiDrawList::Add(UiDrawKind kind, Rect rect, Color color, const UiDrawState& state) {
  UiDrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  c.rect = rect;
  c.color = color;
  c.color.a *= state.alpha;
  c.clipped = state.clipped;
  c.clip = state.clip;
  c.canvasSortingOrder = state.canvasSortingOrder;
  return c;
}

}  // namespace gc::ui
