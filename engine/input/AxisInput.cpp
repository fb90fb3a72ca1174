/*
 * Turns keys, sticks and pointer motion into one axis number per frame. A factory picks the kind
 * of device, the chained modifiers adjust it, and Update then dispatches on that kind to refill
 * the eased and raw values. Both values persist between frames: key easing continues from the last
 * one, and stick movement is judged against it.
 */
#include "engine/input/AxisInput.h"

#include "engine/input/InputDevices.h"
#include "engine/math/Mathf.h"

namespace gc {

namespace {

bool Held(const InputDevices& d, KeyCode k) { return k != KeyCode::None && d.key(k).held(); }

// Reads the per-frame edges, not the fixed-step ones, so the result matches the frame Update runs
// in.
bool Changed(const InputDevices& d, KeyCode k) {
  return k != KeyCode::None && (d.key(k).down(false) || d.key(k).up(false));
}

// Zero inside the dead zone, then rescaled so the value still reaches 1 at full deflection.
float ApplyDeadZone(float v, float deadZone) {
  float magnitude = Mathf::Abs(v);
  if (magnitude <= deadZone) return 0.0f;
  // With a dead zone of 0.19, a deflection of 0.595 gives 0.405 / 0.81 = 0.5.
  return Mathf::Sign(v) * Mathf::Min(1.0f, (magnitude - deadZone) / (1.0f - deadZone));
}

}  // namespace

AxisInput AxisInput::Keys(KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
  AxisInput a;
  a.kind_ = Kind::Keys;
  a.negative_ = negative;
  a.positive_ = positive;
  a.altNegative_ = altNegative;
  a.altPositive_ = altPositive;
  return a;
}

AxisInput AxisInput::Stick(GamepadAxis axis, float deadZone) {
  AxisInput a;
  a.kind_ = Kind::Stick;
  a.stick_ = axis;
  // The upper limit keeps the divisor in ApplyDeadZone at 0.01 or more.
  a.deadZone_ = Mathf::Clamp(deadZone, 0.0f, 0.99f);
  return a;
}

AxisInput AxisInput::Pointer(PointerAxis axis, float sensitivity) {
  AxisInput a;
  a.kind_ = Kind::Pointer;
  a.pointer_ = axis;
  a.sensitivity_ = sensitivity;
  return a;
}

AxisInput& AxisInput::Smoothing(float gravity, float sensitivity, bool snap) {
  gravity_ = gravity;
  // Pointer axes use this same field as their motion scale, so calling this on one replaces its
  // scale.
  sensitivity_ = sensitivity;
  snap_ = snap;
  smooth_ = true;
  return *this;
}

AxisInput& AxisInput::Unsmoothed() {
  smooth_ = false;
  return *this;
}

AxisInput& AxisInput::Inverted() {
  invert_ = true;
  return *this;
}

bool AxisInput::Update(const InputDevices& devices, float deltaTime) {
  bool acted = false;
  switch (kind_) {
    case Kind::Keys: acted = UpdateKeys(devices, deltaTime); break;
    case Kind::Stick: acted = UpdateStick(devices); break;
    case Kind::Pointer: acted = UpdatePointer(devices); break;
  }
  // Applied after the device step, so the stored value is already flipped when the next frame
  // begins; UpdateKeys undoes that before easing.
  if (invert_) {
    value_ = -value_;
    raw_ = -raw_;
  }
  return acted;
}

bool AxisInput::UpdateKeys(const InputDevices& devices, float deltaTime) {
  if (invert_) value_ = -value_;  // the smoothing runs on the uninverted value
  float target = 0.0f;
  if (Held(devices, positive_) || Held(devices, altPositive_)) target += 1.0f;
  // Opposite keys held together cancel to 0, and the value then falls back by gravity as if both
  // were free.
  if (Held(devices, negative_) || Held(devices, altNegative_)) target -= 1.0f;
  raw_ = target;
  if (!smooth_) {
    value_ = target;
  } else if (target != 0.0f) {
    // From -0.6 with +1 pressed, sensitivity 3 and a 0.1 s frame, snap gives 0 and then 0.3;
    // without it the value would be -0.3.
    if (snap_ && value_ != 0.0f && Mathf::Sign(value_) != target) value_ = 0.0f;
    value_ = Mathf::MoveTowards(value_, target, sensitivity_ * deltaTime);
  } else {
    value_ = Mathf::MoveTowards(value_, 0.0f, gravity_ * deltaTime);
  }
  return Changed(devices, positive_) || Changed(devices, negative_) || Changed(devices, altPositive_) ||
         Changed(devices, altNegative_);
}

bool AxisInput::UpdateStick(const InputDevices& devices) {
  float v = 0.0f;
  bool moved = false;
  for (int pad = 0; pad < kMaxGamepads; ++pad) {
    const GamepadState& p = devices.gamepad(pad);
    if (!p.connected) continue;
    float padValue = ApplyDeadZone(p.axis(stick_), deadZone_);
    // The pad pushed furthest wins, whatever its sign; on a tie the lower index stays.
    if (Mathf::Abs(padValue) > Mathf::Abs(v)) v = padValue;
    // Jitter inside the dead zone is no action; leaving it or moving outside it is.
    moved = moved || (p.axisMoved(stick_) && (padValue != 0.0f || raw_ != 0.0f));
  }
  // Stored only after the loop, because the movement test above needs the previous frame's value.
  raw_ = v;
  value_ = v;
  return moved;
}

bool AxisInput::UpdatePointer(const InputDevices& devices) {
  Vector2 motion = pointer_ == PointerAxis::ScrollWheel ? devices.scrollDelta() : devices.pointerDelta();
  float delta = pointer_ == PointerAxis::X ? motion.x : motion.y;
  // Motion is already a per-frame amount, so it is not multiplied by frame time.
  raw_ = delta * sensitivity_;
  value_ = raw_;
  return delta != 0.0f;
}

}  // namespace gc
