#pragma once
#include "engine/core/Component.h"

namespace gc::ui {

// Fades, locks or lets presses through a whole panel: alpha multiplies every widget below it,
// interactable false makes every Selectable below it ignore presses, blocksRaycasts false lets
// presses pass through the panel's widgets to whatever lies beneath.
class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace gc::ui
