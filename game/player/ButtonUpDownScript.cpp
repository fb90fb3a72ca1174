/*
 * Turns press and release into the shared Gun::isFire flag and passes each event on to the base
 * class; holding_ lets OnDisable clear the flag only when this button raised it.
 */
#include "game/player/ButtonUpDownScript.h"

#include "engine/core/Reflection.h"
#include "game/player/Gun.h"

namespace gc {

GC_REFLECT(ButtonUpDownScript, ui::EventTrigger) {}

void ButtonUpDownScript::OnPointerDown(ui::PointerEventData& e) {
  Gun::isFire = true;
  holding_ = true;
  EventTrigger::OnPointerDown(e);
}

void ButtonUpDownScript::OnPointerUp(ui::PointerEventData& e) {
  Gun::isFire = false;
  holding_ = false;
  EventTrigger::OnPointerUp(e);
}

void ButtonUpDownScript::OnDisable() {
  if (holding_) Gun::isFire = false;
  holding_ = false;
  EventTrigger::OnDisable();
}

}  // namespace gc
