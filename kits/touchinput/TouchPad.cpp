/*
 * Writes the pointer's movement in the current frame, times the sensitivities, to two axes.
 * PressMoved notes the frame in which the finger moved, and PollBindings, run by the router after
 * the pointers, writes zero if that was not the current one. Without this the last swipe would
 * stay on the axes, which keep their value until written again.
 */
#include "kits/touchinput/TouchPad.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kits/touchinput/VirtualInput.h"

namespace gc {

GC_REFLECT(TouchPad, ScreenControl) {
  type.Field("horizontalAxisName", &TouchPad::horizontalAxisName)
      .Field("verticalAxisName", &TouchPad::verticalAxisName)
      .Field("xSensitivity", &TouchPad::xSensitivity)
      .Field("ySensitivity", &TouchPad::ySensitivity)
      .Field("mouseDragButton", &TouchPad::mouseDragButton)
      .Field("gamepadBinding", &TouchPad::gamepadBinding)
      .Field("stickSpeed", &TouchPad::stickSpeed);
}

void TouchPad::Configure() {
  stick_.Clear();
  stick_.AddStick(gamepadBinding, 0.19f);
  horizontalName_.Set(VirtualName::Kind::Axis, horizontalAxisName);
  verticalName_.Set(VirtualName::Kind::Axis, verticalAxisName);
}

// Touching down is no movement, and the zero also clears what the stick or mouse wrote before.
void TouchPad::PressStarted(const ui::PointerEventData&) { WriteSwipe(Vector2::zero()); }
void TouchPad::PressMoved(const ui::PointerEventData& e) {
  swipeFrame_ = Time::frameCount();
  WriteSwipe(e.delta);
}
void TouchPad::PressEnded(const ui::PointerEventData&) { WriteSwipe(Vector2::zero()); }

void TouchPad::PollBindings() {
  if (isPressed()) {
    // The finger wins; a frame in which it did not move reads 0.
    if (swipeFrame_ != Time::frameCount() && value_ != Vector2::zero()) WriteSwipe(Vector2::zero());
    return;
  }
  // A full stick at 600 pixels a second gives 12 pixels in a frame of 0.02 seconds. The mouse
  // delta added below is already an amount per frame, so it is not multiplied by time.
  Vector2 pixels = stick_.Update(Time::unscaledDeltaTime()) * (stickSpeed * Time::unscaledDeltaTime());
  if (mouseDragButton >= 0 && Input::GetMouseButton(mouseDragButton)) pixels += Input::mousePositionDelta();
  // One zero is written when movement stops and nothing after that, which leaves the axes to other
  // writers.
  if (pixels != Vector2::zero() || value_ != Vector2::zero()) WriteSwipe(pixels);
}

void TouchPad::ReleaseAll() {
  if (value_ != Vector2::zero()) WriteSwipe(Vector2::zero());
}

void TouchPad::WriteSwipe(Vector2 pixels) {
  value_ = {pixels.x * xSensitivity, pixels.y * ySensitivity};
  VirtualInput::SetAxis(horizontalAxisName, value_.x);
  VirtualInput::SetAxis(verticalAxisName, value_.y);
}

}  // namespace gc
