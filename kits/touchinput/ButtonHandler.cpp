/*
 * Merges three sources of a press, the pointer, the polled key or pad button, and scene calls,
 * into one held state. Each source sets its own flag and calls Refresh, which writes to
 * VirtualInput only when the combined state changes. The axis state methods bypass that merge and
 * write the axis at once.
 */
#include "kits/touchinput/ButtonHandler.h"

#include "engine/input/Input.h"
#include "engine/input/InputReflection.h"
#include "kits/touchinput/VirtualInput.h"

namespace gc {

template <>
struct EnumNames<ButtonHandler::Kind> {
  static const std::vector<std::pair<std::string, ButtonHandler::Kind>>& Get() {
    static const std::vector<std::pair<std::string, ButtonHandler::Kind>> names = {
        {"Button", ButtonHandler::Kind::Button}, {"Axis", ButtonHandler::Kind::Axis}};
    return names;
  }
};

GC_REFLECT(ButtonHandler, ScreenControl) {
  type.Field("buttonName", &ButtonHandler::buttonName)
      .Field("kind", &ButtonHandler::kind)
      .Field("axisValue", &ButtonHandler::axisValue)
      .Field("keyBinding", &ButtonHandler::keyBinding)
      .Field("gamepadBinding", &ButtonHandler::gamepadBinding)
      .Method("SetDownState", &ButtonHandler::SetDownState)
      .Method("SetUpState", &ButtonHandler::SetUpState)
      .Method("SetAxisPositiveState", &ButtonHandler::SetAxisPositiveState)
      .Method("SetAxisNeutralState", &ButtonHandler::SetAxisNeutralState)
      .Method("SetAxisNegativeState", &ButtonHandler::SetAxisNegativeState);
}

void ButtonHandler::Configure() {
  name_.Set(kind == Kind::Axis ? VirtualName::Kind::Axis : VirtualName::Kind::Button, buttonName);
}

void ButtonHandler::SetDownState() {
  bindingHeld_ = true;
  Refresh();
}

void ButtonHandler::SetUpState() {
  bindingHeld_ = false;
  Refresh();
}

// The axis states write the axis directly, whatever the kind, as on-screen arrows do.
void ButtonHandler::SetAxisPositiveState() { WriteAxis(1.0f); }
void ButtonHandler::SetAxisNeutralState() { WriteAxis(0.0f); }
void ButtonHandler::SetAxisNegativeState() { WriteAxis(-1.0f); }

void ButtonHandler::PressStarted(const ui::PointerEventData&) {
  pointerHeld_ = true;
  Refresh();
}

void ButtonHandler::PressEnded(const ui::PointerEventData&) {
  pointerHeld_ = false;
  Refresh();
}

void ButtonHandler::PollBindings() {
  // The single | makes both polls run each time. With || a held key would skip the pad's poll, and
  // its latch would miss presses and releases.
  keyHeld_ = key_.Poll(keyBinding) | pad_.Poll(gamepadBinding);
  Refresh();
}

void ButtonHandler::ReleaseAll() {
  pointerHeld_ = false;
  keyHeld_ = false;
  // The latches are cleared too, so a key still down does not count again until it is pressed
  // anew.
  key_.Reset();
  pad_.Reset();
  bindingHeld_ = false;
  Refresh();
  // Refresh has already zeroed an axis it was holding. This catches a value left by the axis state
  // methods, which do not touch the held flags.
  if (heldAxisValue_ != 0.0f) WriteAxis(0.0f);
}

void ButtonHandler::Refresh() {
  bool held = pointerHeld_ || keyHeld_ || bindingHeld_;
  // Lifting a finger while the key is still down changes nothing here, so no early release is
  // sent.
  if (held == held_) return;
  held_ = held;
  if (kind == Kind::Axis) {
    WriteAxis(held ? axisValue : 0.0f);
  } else if (held) {
    VirtualInput::SetButtonDown(buttonName);
  } else {
    VirtualInput::SetButtonUp(buttonName);
  }
}

void ButtonHandler::WriteAxis(float value) {
  // Remembered so that ReleaseAll knows whether the axis still needs to return to zero.
  heldAxisValue_ = value;
  VirtualInput::SetAxis(buttonName, value);
}

}  // namespace gc
