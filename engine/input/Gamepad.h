#pragma once
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace gc {

// Buttons of a standard (Xbox-layout) gamepad, in the order SDL's game controller uses.
enum class GamepadButton : int {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

// Sticks run from -1 to 1 with +X right and +Y up; triggers run from 0 (released) to 1.
enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
inline constexpr int kMaxGamepads = 4;
// Reads that accept a pad index take this to mean "whichever pad".
inline constexpr int kAnyGamepad = -1;

// The key that stands for this button on any pad.
inline KeyCode GamepadKey(GamepadButton button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::GamepadA) + static_cast<int>(button));
}

// Button names as scenes write them ("A", "LeftShoulder", "DPadUp") or as the window reports
// them ("a", "leftshoulder", "dpup"); letter case ignored.
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);

// Axis names as scenes write them: "LeftX", "RightY", "LeftTrigger" (letter case ignored).
std::string_view GamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);

}  // namespace gc
