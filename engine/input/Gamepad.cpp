#include "engine/input/Gamepad.h"

#include <array>

#include "engine/input/NameMatch.h"

namespace gc {

namespace {

constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

}  // namespace

std::string_view GamepadAxisName(GamepadAxis axis) { return kAxisNames[static_cast<int>(axis)]; }

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    if (NamesMatch(kAxisNames[i], name)) return static_cast<GamepadAxis>(i);
  }
  return std::nullopt;
}

}  // namespace gc
