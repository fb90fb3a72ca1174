#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace gc {

// The (name, value) list of an enum whose values run from 0 to count - 1.
template <class E, class NameOf>
std::vector<std::pair<std::string, E>> EnumNameList(int count, NameOf nameOf) {
  std::vector<std::pair<std::string, E>> list;
  for (int i = 0; i < count; ++i) list.emplace_back(std::string(nameOf(static_cast<E>(i))), static_cast<E>(i));
  return list;
}

// Scene files name keys and pad axes by the names of KeyCodeName and GamepadAxisName ("Space",
// "GamepadX", "RightY"); an unknown name refuses the scene with the field's path.
template <>
struct EnumNames<KeyCode> {
  static const std::vector<std::pair<std::string, KeyCode>>& Get() {
    static const auto names = EnumNameList<KeyCode>(kKeyCodeCount, KeyCodeName);
    return names;
  }
};

template <>
struct EnumNames<GamepadAxis> {
  static const std::vector<std::pair<std::string, GamepadAxis>>& Get() {
    static const auto names = EnumNameList<GamepadAxis>(kGamepadAxisCount, GamepadAxisName);
    return names;
  }
};

}  // namespace gc
