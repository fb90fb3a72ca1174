/*
 * Passes device events on to InputDevices, where they wait for the next BeginFrame. The overloads
 * that take names parse them first and then call the typed ones, so both routes share the same
 * checks. Key and mouse button arguments are filtered here, while pad numbers are checked by
 * InputDevices. Connecting and disconnecting also write a log line, but only when the pad's state
 * really changed.
 */
#include "engine/input/InputEvents.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace gc {

namespace {

InputDevices& Devices() { return Input::system().devices(); }

bool ValidMouseButton(int button) { return button >= 0 && button < kMouseButtonCount; }

}  // namespace

// None has a slot in the key array like any other code, so it is dropped here before it can be
// held down.
void InputEvents::KeyDown(KeyCode key) {
  if (key != KeyCode::None) Devices().PressKey(key);
}

void InputEvents::KeyUp(KeyCode key) {
  if (key != KeyCode::None) Devices().ReleaseKey(key);
}

void InputEvents::MouseMove(Vector2 position) { Devices().MoveMouse(position); }

// Mouse buttons are stored as keys, which is why they share PressKey with the keyboard.
void InputEvents::MouseButtonDown(int button) {
  if (ValidMouseButton(button)) Devices().PressKey(MouseButtonKey(button));
}

void InputEvents::MouseButtonUp(int button) {
  if (ValidMouseButton(button)) Devices().ReleaseKey(MouseButtonKey(button));
}

void InputEvents::MouseWheel(Vector2 delta) { Devices().Scroll(delta); }

void InputEvents::TouchBegin(int fingerId, Vector2 position) { Devices().touches().Begin(fingerId, position); }
void InputEvents::TouchMove(int fingerId, Vector2 position) { Devices().touches().Move(fingerId, position); }
void InputEvents::TouchEnd(int fingerId, Vector2 position) { Devices().touches().End(fingerId, position); }

void InputEvents::GamepadConnected(int pad, std::string_view name, std::string_view mapping) {
  // False means the pad number is out of range or the pad was already connected, so a repeated
  // event adds no second log line.
  if (!Devices().ConnectGamepad(pad, std::string(name))) return;
  // Reads the stored name, not the argument, because an empty argument leaves an earlier name in
  // place.
  std::string line = "gamepad " + std::to_string(pad) + " connected: \"" + Devices().gamepad(pad).name + "\"";
  line += mapping.empty() ? std::string(" (no mapping given)") : " (mapping " + std::string(mapping) + ")";
  Debug::Log(line);
}

void InputEvents::GamepadDisconnected(int pad) {
  if (!Devices().DisconnectGamepad(pad)) return;
  // The name can still be read here, since disconnecting releases the pad's controls but does not
  // clear its name.
  Debug::Log("gamepad " + std::to_string(pad) + " disconnected: \"" + Devices().gamepad(pad).name + "\"");
}

void InputEvents::GamepadButtonDown(int pad, GamepadButton button) { Devices().PressGamepadButton(pad, button); }
void InputEvents::GamepadButtonUp(int pad, GamepadButton button) { Devices().ReleaseGamepadButton(pad, button); }

void InputEvents::GamepadAxisMoved(int pad, GamepadAxis axis, float value) {
  Devices().SetGamepadAxis(pad, axis, value);
}

// Pads stay connected through this; only their buttons and axes go back to rest.
void InputEvents::FocusLost() { Devices().ReleaseAll(); }

// Calls the KeyCode overload, so a name that parses to None is dropped there as well.
void InputEvents::KeyDown(std::string_view keyName) {
  if (auto key = ParseKeyCode(keyName)) KeyDown(*key);
}

void InputEvents::KeyUp(std::string_view keyName) {
  if (auto key = ParseKeyCode(keyName)) KeyUp(*key);
}

void InputEvents::GamepadButtonDown(int pad, std::string_view buttonName) {
  if (auto button = ParseGamepadButton(buttonName)) GamepadButtonDown(pad, *button);
}

void InputEvents::GamepadButtonUp(int pad, std::string_view buttonName) {
  if (auto button = ParseGamepadButton(buttonName)) GamepadButtonUp(pad, *button);
}

// The value is passed on as given; GamepadState clamps it to the range of the axis and turns a
// value that is not finite into 0.
void InputEvents::GamepadAxisMoved(int pad, std::string_view axisName, float value) {
  if (auto axis = ParseGamepadAxis(axisName)) GamepadAxisMoved(pad, *axis, value);
}

}  // namespace gc
