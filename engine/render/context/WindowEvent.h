#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace gc {

enum class WindowEventType {
  KeyDown,
  KeyUp,
  TextInput,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,
  TouchDown,
  TouchMove,
  TouchUp,
  ControllerAdded,
  ControllerRemoved,
  ControllerButtonDown,
  ControllerButtonUp,
  ControllerAxis,
  Resized,
  FocusLost,
  FocusGained,
  Minimized,
  Restored,
  CloseRequested
};

// One thing the window saw, in the game's terms. Positions are pixels from the bottom left.
struct WindowEvent {
  WindowEventType type = WindowEventType::CloseRequested;
  // Keys: the game's key name for the physical key ("W", "Space", "LeftShift", "UpArrow",
  // "Alpha1", "F12"), or the window system's own name when the game has none for it.
  std::string key;
  bool repeat = false;  // a key held down and repeating
  std::string text;     // TextInput: UTF-8 of what was typed; ControllerAdded: the pad's name
  std::string mapping;  // ControllerAdded: SDL's mapping of the pad's buttons and axes
  Vector2 position;     // mouse and touch
  Vector2 delta;        // mouse motion, wheel steps, touch motion
  int button = 0;       // mouse: 0 left, 1 right, 2 middle, 3 and 4 side
  int64_t fingerId = 0;
  int controller = 0;  // which pad, from 0
  // Controller buttons "a" "b" "x" "y" "back" "guide" "start" "leftstick" "rightstick"
  // "leftshoulder" "rightshoulder" "dpup" "dpdown" "dpleft" "dpright"; axes "leftx" "lefty"
  // "rightx" "righty" "lefttrigger" "righttrigger".
  std::string control;
  float value = 0.0f;         // axis: sticks -1..1 with up and right positive, triggers 0..1
  int width = 0, height = 0;  // Resized: the new drawable size
};

}  // namespace gc
