#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace gc::ui {

// A press and release on the button (or Press()) calls onClick's bindings in order, when the
// button is interactable and active.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent onClick;

  // Clicks the button from code, under the same rules as a pointer.
  void Press();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace gc::ui
