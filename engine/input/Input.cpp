/*
 * Answers script reads by forwarding them to the input system, which system() first attaches to
 * the current world. Keys, pointer, touches and pads are read from InputDevices, while named axes
 * and buttons are looked up in InputSystem by name. Edge reads also pass on whether a fixed step
 * is running, so one ButtonState can serve both clocks. Bad pad numbers, mouse buttons and names
 * read as 0 or false instead of failing. This class keeps no state of its own.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputService.h"
#include "engine/input/InputSystem.h"

namespace gc {

namespace {

// Also refuses kAnyGamepad (-1), so callers that accept it must test for it before calling this.
bool ValidPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }

// Finds the state behind a pad button read. For kAnyGamepad that is the shared gamepad key, which
// InputDevices keeps in step with all pads; a number such as 4 gives null, which the callers read
// as false.
const ButtonState* PadButton(GamepadButton button, int pad) {
  InputDevices& d = Input::system().devices();
  if (pad == kAnyGamepad) return &d.key(GamepadKey(button));
  return ValidPad(pad) ? &d.gamepad(pad).button(button) : nullptr;
}

// Asked anew at each edge read, because the same script may read from a fixed step and from a
// frame update.
bool FixedStep() { return Input::system().inFixedStep(); }

}  // namespace

// The attach runs on each call, before the instance is handed out, so a read needs no setup call
// first.
InputSystem& Input::system() {
  InputService::AttachToCurrentWorld();
  return InputSystem::instance();
}

bool Input::GetKey(KeyCode key) { return system().devices().key(key).held(); }
bool Input::GetKeyDown(KeyCode key) { return system().devices().key(key).down(FixedStep()); }
bool Input::GetKeyUp(KeyCode key) { return system().devices().key(key).up(FixedStep()); }

// The range is tested before MouseButtonKey, so a number outside it never becomes some other key's
// code.
bool Input::GetMouseButton(int button) {
  return button >= 0 && button < kMouseButtonCount && GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtonCount && GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kMouseButtonCount && GetKeyUp(MouseButtonKey(button));
}

// Walks the codes from 1, leaving out code 0. Mouse buttons and the shared gamepad keys live in
// the same array, so they count as well.
bool Input::anyKey() {
  for (int k = 1; k < kKeyCodeCount; ++k) {
    if (GetKey(static_cast<KeyCode>(k))) return true;
  }
  return false;
}

// Each key is asked through GetKeyDown, so inside a fixed step this reports presses new to fixed
// steps.
bool Input::anyKeyDown() {
  for (int k = 1; k < kKeyCodeCount; ++k) {
    if (GetKeyDown(static_cast<KeyCode>(k))) return true;
  }
  return false;
}

Vector3 Input::mousePosition() {
  Vector2 p = system().devices().mousePosition();
  return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return system().devices().scrollDelta(); }
Vector2 Input::mousePositionDelta() { return system().devices().mouseDelta(); }

// Returns the axis's value(), while GetAxisRaw returns rawValue(). Both give 0 for an unknown
// name, which looks the same as an axis at rest; HasAxis tells the two apart.
float Input::GetAxis(std::string_view name) {
  const NamedAxis* axis = system().LookupAxis(name);
  return axis != nullptr ? axis->value() : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
  const NamedAxis* axis = system().LookupAxis(name);
  return axis != nullptr ? axis->rawValue() : 0.0f;
}

bool Input::GetButton(std::string_view name) {
  const NamedButton* button = system().LookupButton(name);
  return button != nullptr && button->state().held();
}

bool Input::GetButtonDown(std::string_view name) {
  const NamedButton* button = system().LookupButton(name);
  return button != nullptr && button->state().down(FixedStep());
}

bool Input::GetButtonUp(std::string_view name) {
  const NamedButton* button = system().LookupButton(name);
  return button != nullptr && button->state().up(FixedStep());
}

bool Input::HasAxis(std::string_view name) { return system().FindAxis(name) != nullptr; }
bool Input::HasButton(std::string_view name) { return system().FindButton(name) != nullptr; }

int Input::touchCount() { return system().devices().touches().count(); }

Touch Input::GetTouch(int index) {
  const TouchTracker& touches = system().devices().touches();
  // With 2 touches the valid indices are 0 and 1. Index 2 logs an error and returns a default
  // Touch, so a script loop that runs too far keeps going.
  if (index < 0 || index >= touches.count()) {
    Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                    std::to_string(touches.count()) + " touches this frame)");
    return Touch{};
  }
  return touches.touch(index);
}

bool Input::IsGamepadConnected(int pad) { return ValidPad(pad) && system().devices().gamepad(pad).connected; }

const GamepadChange& Input::lastGamepadChange() { return system().devices().lastGamepadChange(); }

bool Input::padLastUsed() { return system().devices().padLastUsed(); }

float Input::GetGamepadAxis(GamepadAxis axis, int pad) {
  const InputDevices& d = system().devices();
  // A single pad is read directly, and a number outside 0 to 3 gives 0.
  if (pad != kAnyGamepad) return ValidPad(pad) ? d.gamepad(pad).axis(axis) : 0.0f;
  float best = 0.0f;
  for (int p = 0; p < kMaxGamepads; ++p) {
    float v = d.gamepad(p).axis(axis);
    // Compares sizes but keeps the sign: 0.3 on pad 0 and -0.8 on pad 1 give -0.8. On a tie the
    // lower pad number wins, since only a larger size replaces best.
    if (Mathf::Abs(v) > Mathf::Abs(best)) best = v;
  }
  return best;
}

bool Input::GetGamepadButton(GamepadButton button, int pad) {
  const ButtonState* s = PadButton(button, pad);
  return s != nullptr && s->held();
}
bool Input::GetGamepadButtonDown(GamepadButton button, int pad) {
  const ButtonState* s = PadButton(button, pad);
  return s != nullptr && s->down(FixedStep());
}
bool Input::GetGamepadButtonUp(GamepadButton button, int pad) {
  const ButtonState* s = PadButton(button, pad);
  return s != nullptr && s->up(FixedStep());
}

void Input::AddVirtualAxis(std::string_view name) { system().DefineAxis(name).AddVirtual(); }
void Input::RemoveVirtualAxis(std::string_view name) { system().RemoveVirtualAxis(name); }
// DefineAxis lets a write come before any AddVirtualAxis for the name.
void Input::SetVirtualAxis(std::string_view name, float value) { system().DefineAxis(name).SetVirtual(value); }
bool Input::HasVirtualAxis(std::string_view name) {
  const NamedAxis* axis = system().FindAxis(name);
  return axis != nullptr && axis->hasVirtual();
}

void Input::AddVirtualButton(std::string_view name) { system().DefineButton(name).AddVirtual(); }
void Input::RemoveVirtualButton(std::string_view name) { system().RemoveVirtualButton(name); }
void Input::PressVirtualButton(std::string_view name) { system().DefineButton(name).PressVirtual(); }
// Looks the name up without defining it, so releasing an unknown button does nothing and leaves no
// new name behind.
void Input::ReleaseVirtualButton(std::string_view name) {
  if (NamedButton* button = system().FindButton(name)) button->ReleaseVirtual();
}
bool Input::HasVirtualButton(std::string_view name) {
  const NamedButton* button = system().FindButton(name);
  return button != nullptr && button->hasVirtual();
}

void Input::BeginFrame(float unscaledDeltaTime) { system().BeginFrame(unscaledDeltaTime); }
void Input::BeginFixedStep() { system().BeginFixedStep(); }
void Input::EndFixedStep() { system().EndFixedStep(); }
bool Input::inFixedStep() { return system().inFixedStep(); }
void Input::Reset() { system().Reset(); }

}  // namespace gc
