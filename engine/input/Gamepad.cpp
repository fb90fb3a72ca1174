/*
 * Converts pad buttons and axes to their names and back through two tables whose positions are the
 * enum values. Naming indexes a table directly, while parsing walks it in enum order, compares
 * with NamesMatch and casts the matching index back. Buttons have a second table for the window's
 * cross names, so two spellings can lead to one button. A name that matches nothing gives nullopt,
 * and the caller decides whether that is an error.
 */
#include "engine/input/Gamepad.h"

#include <array>

#include "engine/input/NameMatch.h"

namespace gc {

namespace {

// Keep the order of GamepadAxis: index 2 must be "RightX" because GamepadAxis::RightX is 2.
constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {"LeftX",  "LeftY",       "RightX",
                                                                        "RightY", "LeftTrigger", "RightTrigger"};

// Same rule as the axis table. A new button needs its name at the matching place, or every later
// name shifts by one.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {"A",
                                                                            "B",
                                                                            "X",
                                                                            "Y",
                                                                            "Back",
                                                                            "Guide",
                                                                            "Start",
                                                                            "LeftStick",
                                                                            "RightStick",
                                                                            "LeftShoulder",
                                                                            "RightShoulder",
                                                                            "DPadUp",
                                                                            "DPadDown",
                                                                            "DPadLeft",
                                                                            "DPadRight"};

// The window system's short names for the pad's cross.
constexpr std::array<std::string_view, 4> kDPadShortNames = {"dpup", "dpdown", "dpleft", "dpright"};

}  // namespace

// The index is not checked, so GamepadButton::Count must not be passed in.
std::string_view GamepadButtonName(GamepadButton button) { return kButtonNames[static_cast<int>(button)]; }

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    if (NamesMatch(kButtonNames[i], name)) return static_cast<GamepadButton>(i);
  }
  for (size_t i = 0; i < kDPadShortNames.size(); ++i) {
    if (NamesMatch(kDPadShortNames[i], name)) {
      // Relies on the enum keeping the cross together as up, down, left, right: "dpleft" is index
      // 2, and 11 + 2 = 13 is DPadLeft.
      return static_cast<GamepadButton>(static_cast<int>(GamepadButton::DPadUp) + static_cast<int>(i));
    }
  }
  return std::nullopt;
}

std::string_view GamepadAxisName(GamepadAxis axis) { return kAxisNames[static_cast<int>(axis)]; }

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    if (NamesMatch(kAxisNames[i], name)) return static_cast<GamepadAxis>(i);
  }
  return std::nullopt;
}

}  // namespace gc
