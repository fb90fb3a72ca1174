/*
 * Stores raw device news as it arrives and turns it into a frame's state when BeginFrame runs.
 * Buttons and touches carry their own pending state, while mouse position and scroll wait in
 * pending fields here. Each pad has its own buttons, and the gamepad entries of keys_ combine
 * them, so every change to a pad button must be followed by UpdateAnyPadKey. The fixed step calls
 * go to all keys and pad buttons but leave pointer and axis values as the frame set them.
 */
#include "engine/input/InputDevices.h"

namespace gc {

namespace {

bool ValidPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }

}  // namespace

void InputDevices::PressKey(KeyCode key) {
  keys_[static_cast<int>(key)].Press();
  // Works by order: the codes of keyboard and mouse must stay below GamepadA in KeyCode.
  padLastUsed_ = key >= KeyCode::GamepadA;
}
void InputDevices::ReleaseKey(KeyCode key) { keys_[static_cast<int>(key)].Release(); }

// Only the latest position is kept. From x = 4, moves to 10 and then 25 within one frame give a
// single delta of 21.
void InputDevices::MoveMouse(Vector2 position) {
  if (!mouseKnown_) {
    // The first position is where the pointer is, not a movement.
    mousePosition_ = position;
    mouseKnown_ = true;
  }
  pendingMouse_ = position;
}

// Adds up, unlike mouse positions, because several wheel events in one frame each bring their own
// amount.
void InputDevices::Scroll(Vector2 delta) { pendingScroll_ += delta; }

void InputDevices::PressGamepadButton(int pad, GamepadButton button) {
  if (!ValidPad(pad)) return;
  pads_[pad].connected = true;
  pads_[pad].button(button).Press();
  UpdateAnyPadKey(button);
  padLastUsed_ = true;
}

void InputDevices::ReleaseGamepadButton(int pad, GamepadButton button) {
  if (!ValidPad(pad)) return;
  pads_[pad].button(button).Release();
  UpdateAnyPadKey(button);
}

void InputDevices::SetGamepadAxis(int pad, GamepadAxis axis, float value) {
  if (!ValidPad(pad)) return;
  pads_[pad].connected = true;
  pads_[pad].SetAxis(axis, value);
  // A stick resting off centre is not the player picking the pad up.
  if (value > 0.5f || value < -0.5f) padLastUsed_ = true;
}

bool InputDevices::ConnectGamepad(int pad, std::string name) {
  if (!ValidPad(pad)) return false;
  bool changed = !pads_[pad].connected;
  pads_[pad].connected = true;
  // An empty name keeps the one already stored, so a pad that returns unnamed is still known by
  // its earlier name.
  if (!name.empty()) pads_[pad].name = std::move(name);
  if (changed) lastChange_ = {pad, true, pads_[pad].name, lastChange_.serial + 1};
  padLastUsed_ = padLastUsed_ || changed;
  return changed;
}

bool InputDevices::DisconnectGamepad(int pad) {
  if (!ValidPad(pad)) return false;
  bool changed = pads_[pad].connected;
  pads_[pad].ReleaseAll();
  pads_[pad].connected = false;
  // Runs after the pad's buttons are let go. A button still held on another pad keeps its shared
  // key down.
  for (int b = 0; b < kGamepadButtonCount; ++b) UpdateAnyPadKey(static_cast<GamepadButton>(b));
  if (changed) lastChange_ = {pad, false, pads_[pad].name, lastChange_.serial + 1};
  bool anyLeft = false;
  for (const GamepadState& p : pads_) anyLeft = anyLeft || p.connected;
  padLastUsed_ = padLastUsed_ && anyLeft;
  return changed;
}

// The gamepad key codes stand for "this button on any pad".
void InputDevices::UpdateAnyPadKey(GamepadButton button) {
  bool any = false;
  // If pads 0 and 1 both hold A and pad 0 lets go, the shared key stays pressed until pad 1 does
  // too.
  for (const GamepadState& p : pads_) any = any || p.button(button).pressed();
  ButtonState& key = keys_[static_cast<int>(GamepadKey(button))];
  if (any) {
    key.Press();
  } else {
    key.Release();
  }
}

void InputDevices::ReleaseAll() {
  for (ButtonState& k : keys_) k.Release();
  for (GamepadState& p : pads_) p.ReleaseAll();
  touches_.CancelAll();
}

template <class F>
void InputDevices::ForEachButton(F f) {
  for (ButtonState& k : keys_) f(k);
  for (GamepadState& p : pads_) {
    for (int b = 0; b < kGamepadButtonCount; ++b) f(p.button(static_cast<GamepadButton>(b)));
  }
}

void InputDevices::BeginFrame() {
  for (ButtonState& k : keys_) k.BeginFrame();
  for (GamepadState& p : pads_) p.BeginFrame();
  touches_.BeginFrame();
  // Taken before mousePosition_ is overwritten, or the delta would be zero every frame.
  mouseDelta_ = pendingMouse_ - mousePosition_;
  mousePosition_ = pendingMouse_;
  pointerDelta_ = mouseDelta_;
  // Needs touches_.BeginFrame() above, so that the phase and delta belong to this frame.
  if (touches_.count() > 0 && touches_.touch(0).phase == TouchPhase::Moved) {
    pointerDelta_ += touches_.touch(0).deltaPosition;
  }
  scrollDelta_ = pendingScroll_;
  // Cleared once used, or one wheel turn would scroll again every frame.
  pendingScroll_ = Vector2::zero();
}

void InputDevices::BeginFixedStep() {
  ForEachButton([](ButtonState& b) { b.BeginFixedStep(); });
}

void InputDevices::EndFixedStep() {
  ForEachButton([](ButtonState& b) { b.EndFixedStep(); });
}

}  // namespace gc
