#pragma once
#include "engine/ui/Selectable.h"
#include "engine/core/EventBinding.h"

namespace gc::ui {

// A press and release on the button (or Press()) calls onClick's bindings in order, when the
// button is interactable and active.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  BindingList onClick;

  // Clicks the button from code: ignored unless it is interactable, active and on a shown
  // canvas; otherwise it becomes the pressed and selected object and onClick runs.
  void Press();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace gc::ui
