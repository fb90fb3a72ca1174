/*
 * Fills an input system with a starting set of named axes and buttons. Each axis is defined first
 * and then given its devices, so keys and a stick can drive the same name; buttons come from a
 * local table walked at the end.
 */
#include "engine/input/DefaultBindings.h"

#include "engine/input/InputSystem.h"

namespace gc {

// The axes and buttons every scene can read without declaring them.
void InstallDefaultBindings(InputSystem& input) {
  NamedAxis& horizontal = input.DefineAxis("Horizontal");
  // Keys takes the negative key before the positive one, then the alternates in the same order.
  // Easing stays at the AxisInput defaults.
  horizontal.AddInput(AxisInput::Keys(KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow));
  horizontal.AddInput(AxisInput::Stick(GamepadAxis::LeftX));

  NamedAxis& vertical = input.DefineAxis("Vertical");
  vertical.AddInput(AxisInput::Keys(KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow));
  vertical.AddInput(AxisInput::Stick(GamepadAxis::LeftY));

  // Climb and sink: exactly -1, 0 or +1, no easing.
  NamedAxis& upDown = input.DefineAxis("Up/Down");
  upDown.AddInput(AxisInput::Keys(KeyCode::Q, KeyCode::E, KeyCode::PageDown, KeyCode::PageUp).Unsmoothed());
  // The pad's buttons have key codes, so they work as a key pair and need no stick input.
  upDown.AddInput(AxisInput::Keys(KeyCode::GamepadDPadDown, KeyCode::GamepadDPadUp).Unsmoothed());

  input.DefineAxis("Mouse X").AddInput(AxisInput::Pointer(PointerAxis::X));
  input.DefineAxis("Mouse Y").AddInput(AxisInput::Pointer(PointerAxis::Y));
  input.DefineAxis("Mouse ScrollWheel").AddInput(AxisInput::Pointer(PointerAxis::ScrollWheel));

  struct ButtonDefault {
    const char* name;
    std::vector<KeyCode> keys;
  };
  // A key may serve several names: GamepadA drives both Jump and Submit, so one press reaches
  // both. The table lives only for this call.
  const ButtonDefault buttons[] = {
      {"Jump", {KeyCode::Space, KeyCode::GamepadA}},
      {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::GamepadX}},
      {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1, KeyCode::GamepadB}},
      {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2, KeyCode::GamepadY}},
      {"Submit", {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::GamepadA}},
      {"Cancel", {KeyCode::Escape, KeyCode::GamepadBack}},
  };
  for (const ButtonDefault& b : buttons) {
    NamedButton& button = input.DefineButton(b.name);
    for (KeyCode k : b.keys) button.AddKey(k);
  }
}

}  // namespace gc
