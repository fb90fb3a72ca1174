#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

namespace gc {

// How the vehicles take their input: the keyboard (simple) or the on-screen controls (touch).
enum class ControlMode { simple = 1, touch = 2 };

template <>
struct EnumNames<ControlMode> {
  static const std::vector<std::pair<std::string, ControlMode>>& Get() {
    static const std::vector<std::pair<std::string, ControlMode>> names{{"simple", ControlMode::simple},
                                                                        {"touch", ControlMode::touch}};
    return names;
  }
};

}  // namespace gc
