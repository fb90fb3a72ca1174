#pragma once
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace gc {

// How the devices' news reaches the input server: the window layer calls these for its events
// (SdlInput does it for SDL), scenario steps call them headless. All positions are pixels from
// the bottom-left corner; sticks have +Y up. What is fed becomes visible at the next frame.
class InputEvents {
 public:
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void MouseMove(Vector2 position);
  static void MouseButtonDown(int button);
  static void MouseButtonUp(int button);
  static void MouseWheel(Vector2 delta);
  static void TouchBegin(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchEnd(int fingerId, Vector2 position);
  // A pad plugged in (name and mapping as the device layer knows them) or pulled out: one
  // line in the log each, naming the pad.
  static void GamepadConnected(int pad, std::string_view name = {}, std::string_view mapping = {});
  static void GamepadDisconnected(int pad);
  static void GamepadButtonDown(int pad, GamepadButton button);
  static void GamepadButtonUp(int pad, GamepadButton button);
  static void GamepadAxisMoved(int pad, GamepadAxis axis, float value);
  // The window lost focus: every key and button is let go and every touch is cancelled, so
  // nothing stays held while the player is elsewhere.
  static void FocusLost();

  // The same by name, as the window reports keys ("W", "LeftShift") and pad parts ("a",
  // "dpup", "lefttrigger"). Names the game has no code for are ignored: a window reports keys
  // the game never reads. Scripted input should parse names itself and refuse unknown ones.
  static void KeyDown(std::string_view keyName);
  static void KeyUp(std::string_view keyName);
  static void GamepadButtonDown(int pad, std::string_view buttonName);
  static void GamepadButtonUp(int pad, std::string_view buttonName);
  static void GamepadAxisMoved(int pad, std::string_view axisName, float value);
};

}  // namespace gc
