#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace gc::ui {

class RectTransform;

// Unrestricted: the content moves freely. Clamped: it cannot be dragged past its edges, so
// it always covers as much of the viewport as it can.
enum class ScrollMovementType { Unrestricted, Clamped };

// A scroll view: dragging moves the content inside the viewport (its own rectangle when none is
// set). The content can be switched at run time to another child of the viewport (a store's
// category panels): drags then move the new content.
class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovementType movementType = ScrollMovementType::Clamped;

  RectTransform* viewRect() const;
  // 0..1 across the room the content has to move; (0, 0) shows its lower-left corner.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  // Moves the content by a distance in canvas units, as a drag would.
  void Scroll(Vector2 canvasDelta);
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  Vector2 ClampOffset(Vector2 offset) const;
  bool dragging_ = false;
};

}  // namespace gc::ui
