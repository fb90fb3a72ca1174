#pragma once
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/input/AxisInput.h"
#include "engine/math/Vector2.h"

namespace gc {

// Which part of a pad drives a two-axis control.
enum class StickBinding { None, LeftStick, RightStick, DPad };

template <>
struct EnumNames<StickBinding> {
  static const std::vector<std::pair<std::string, StickBinding>>& Get() {
    static const std::vector<std::pair<std::string, StickBinding>> names = {{"None", StickBinding::None},
                                                                            {"LeftStick", StickBinding::LeftStick},
                                                                            {"RightStick", StickBinding::RightStick},
                                                                            {"DPad", StickBinding::DPad}};
    return names;
  }
};

// The desktop side of a two-axis control: keys and a pad stick read as one (x, y), each
// component taken from whichever device is pushed furthest. Keys ease in and out like the
// engine's keyboard axes.
class BindingAxes {
 public:
  void AddKeys(KeyCode left, KeyCode right, KeyCode down, KeyCode up);
  void AddStick(StickBinding stick, float deadZone);
  void Clear();

  // Advances by the frame's time and returns the value of this frame.
  Vector2 Update(float deltaTime);

 private:
  std::vector<AxisInput> x_, y_;
};

}  // namespace gc
