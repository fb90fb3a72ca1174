#pragma once
#include <array>
#include <string>

#include "engine/input/ButtonState.h"
#include "engine/input/Gamepad.h"

namespace gc {

// One connected pad: its buttons and the stick and trigger positions of this frame.
class GamepadState {
 public:
  void SetAxis(GamepadAxis axis, float value);
  void BeginFrame();
  // Lets go of every button and centres every axis (unplugged, or the window lost focus).
  void ReleaseAll();

  ButtonState& button(GamepadButton b) { return buttons_[static_cast<int>(b)]; }
  const ButtonState& button(GamepadButton b) const { return buttons_[static_cast<int>(b)]; }
  float axis(GamepadAxis a) const { return axes_[static_cast<int>(a)]; }
  // The axis changed since the previous frame.
  bool axisMoved(GamepadAxis a) const { return moved_[static_cast<int>(a)]; }

  bool connected = false;
  std::string name;  // as the device calls itself, when it said

 private:
  std::array<ButtonState, kGamepadButtonCount> buttons_{};
  std::array<float, kGamepadAxisCount> pending_{};
  std::array<float, kGamepadAxisCount> axes_{};
  std::array<bool, kGamepadAxisCount> moved_{};
};

}  // namespace gc
