#pragma once
#include "engine/core/Component.h"

namespace gc::ui {

class RectTransform;

// Clips the widgets below its object to its rectangle, in drawing and in pointer hits
// (the viewport of a scroll view).
class RectMask2D final : public Behaviour {
 public:
  RectTransform* rectTransform() const;

 protected:
  void InternalAwake() override;
};

}  // namespace gc::ui
