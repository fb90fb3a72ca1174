#pragma once
#include "engine/ui/EventTrigger.h"

namespace gc {

// The vehicle-gun fire button: the guns fire while the pointer is down on it. Hidden while
// held, it stops the fire, so the next armed vehicle does not open fire by itself.
class ButtonUpDownScript : public ui::EventTrigger {
 public:
  void OnPointerDown(ui::PointerEventData& e) override;
  void OnPointerUp(ui::PointerEventData& e) override;
  void OnDisable() override;

 private:
  bool holding_ = false;  // this button started the fire now held
};

}  // namespace gc
