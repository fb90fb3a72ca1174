/*
 * Turns a key or pad press into a pointer press on its own object through the event system, and
 * releases it with a click, or without one when the press is cut short.
 */
#include "kits/touchinput/ButtonShortcut.h"

#include "engine/core/Reflection.h"
#include "engine/input/InputReflection.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"

namespace gc {

GC_REFLECT(ButtonShortcut, Script) {
  type.Field("keyBinding", &ButtonShortcut::keyBinding).Field("gamepadBinding", &ButtonShortcut::gamepadBinding);
}

void ButtonShortcut::Update() {
  ui::FocusNavigator* navigator = ui::FocusNavigator::FindCurrent();
  if (navigator && navigator->Blocks(gameObject())) {
    LetGo(false);
    key_.Reset();
    pad_.Reset();
    return;
  }
  bool down = key_.Poll(keyBinding) | pad_.Poll(gamepadBinding);
  // Each press is offered once; if the button refuses it, holding the key does not retry every
  // frame.
  if (down && !tried_) {
    tried_ = true;
    held_ = ui::EventSystem::current().PressDown(gameObject());
  } else if (!down) {
    tried_ = false;
    LetGo(true);
  }
}

void ButtonShortcut::OnDisable() {
  // Released without a click, since the key did not come up.
  LetGo(false);
  key_.Reset();
  pad_.Reset();
  tried_ = false;
}

void ButtonShortcut::LetGo(bool click) {
  if (!held_) return;
  held_ = false;
  ui::EventSystem::current().PressUp(gameObject(), click);
}

}  // namespace gc
