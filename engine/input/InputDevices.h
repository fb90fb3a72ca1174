#pragma once
#include <array>
#include <string>

#include "engine/input/ButtonState.h"
#include "engine/input/GamepadState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"
#include "engine/math/Vector2.h"

namespace gc {

// The last pad plugged in or pulled out; serial counts every such change from 1.
struct GamepadChange {
  int pad = -1;
  bool connected = false;
  std::string name;
  int serial = 0;
};

// The raw devices: keyboard and mouse buttons by key code, pointer motion, touches and pads.
// Window events and scripted steps write here between frames; BeginFrame turns them into the
// state of the coming frame.
class InputDevices {
 public:
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void MoveMouse(Vector2 position);
  void Scroll(Vector2 delta);
  void PressGamepadButton(int pad, GamepadButton button);
  void ReleaseGamepadButton(int pad, GamepadButton button);
  void SetGamepadAxis(int pad, GamepadAxis axis, float value);
  // True when the pad was not connected before (a change is recorded).
  bool ConnectGamepad(int pad, std::string name = {});
  // True when the pad was connected.
  bool DisconnectGamepad(int pad);
  const GamepadChange& lastGamepadChange() const { return lastChange_; }
  // Whether the player's last press was on a pad (or a pad was just plugged in) rather than
  // the keyboard or mouse.
  bool padLastUsed() const { return padLastUsed_; }
  TouchTracker& touches() { return touches_; }
  const TouchTracker& touches() const { return touches_; }
  void ReleaseAll();

  void BeginFrame();
  void BeginFixedStep();
  void EndFixedStep();

  const ButtonState& key(KeyCode k) const { return keys_[static_cast<int>(k)]; }
  const GamepadState& gamepad(int pad) const { return pads_[pad]; }
  Vector2 mousePosition() const { return mousePosition_; }
  // Pointer motion of this frame: the mouse plus the drag of the first finger, in pixels.
  Vector2 pointerDelta() const { return pointerDelta_; }
  // Mouse motion alone this frame.
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector2 scrollDelta() const { return scrollDelta_; }

 private:
  void UpdateAnyPadKey(GamepadButton button);
  template <class F>
  void ForEachButton(F f);

  std::array<ButtonState, kKeyCodeCount> keys_{};
  std::array<GamepadState, kMaxGamepads> pads_{};
  TouchTracker touches_;
  Vector2 pendingMouse_;
  Vector2 mousePosition_;
  Vector2 pendingScroll_;
  Vector2 scrollDelta_;
  Vector2 pointerDelta_;
  Vector2 mouseDelta_;
  bool mouseKnown_ = false;
  GamepadChange lastChange_;
  bool padLastUsed_ = false;
};

}  // namespace gc
