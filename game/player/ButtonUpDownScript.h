#pragma once
#include "engine/ui/EventTrigger.h"

namespace gc {

// The vehicle-gun fire button: the guns fire while the pointer is down on it.
class ButtonUpDownScript : public ui::EventTrigger {
 public:
  void OnPointerDown(ui::PointerEventData& e) override;
  void OnPointerUp(ui::PointerEventData& e) override;
};

}  // namespace gc
