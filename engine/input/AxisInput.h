#pragma once
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace gc {

class InputDevices;

enum class PointerAxis { X, Y, ScrollWheel };

// One device that drives a named axis: a pair of keys (or pad buttons), a stick or trigger, or
// pointer motion. Key pairs ease toward their target the way keyboard axes do in mainstream
// engines: `sensitivity` units a second toward -1 or +1 while a key is held, `gravity` units a
// second back to 0 once both are free, and with `snap` a press against the current direction
// starts from 0. A pair with smoothing off reads exactly -1, 0 or +1.
class AxisInput {
 public:
  static AxisInput Keys(KeyCode negative, KeyCode positive, KeyCode altNegative = KeyCode::None,
                        KeyCode altPositive = KeyCode::None);
  static AxisInput Stick(GamepadAxis axis, float deadZone = 0.19f);
  static AxisInput Pointer(PointerAxis axis, float sensitivity = 0.1f);

  AxisInput& Smoothing(float gravity, float sensitivity, bool snap);
  AxisInput& Unsmoothed();
  AxisInput& Inverted();

  // Recomputes the value for a new frame; true when the device acted since the last frame
  // (a bound key went down or up, the stick moved, the pointer moved).
  bool Update(const InputDevices& devices, float deltaTime);

  float value() const { return value_; }
  float rawValue() const { return raw_; }

 private:
  enum class Kind { Keys, Stick, Pointer };

  bool UpdateKeys(const InputDevices& devices, float deltaTime);
  bool UpdateStick(const InputDevices& devices);
  bool UpdatePointer(const InputDevices& devices);

  Kind kind_ = Kind::Keys;
  KeyCode negative_ = KeyCode::None, positive_ = KeyCode::None;
  KeyCode altNegative_ = KeyCode::None, altPositive_ = KeyCode::None;
  GamepadAxis stick_ = GamepadAxis::LeftX;
  PointerAxis pointer_ = PointerAxis::X;
  float gravity_ = 3.0f;
  float sensitivity_ = 3.0f;
  float deadZone_ = 0.0f;
  bool snap_ = true;
  bool smooth_ = true;
  bool invert_ = false;

  float value_ = 0.0f;
  float raw_ = 0.0f;
};

}  // namespace gc
