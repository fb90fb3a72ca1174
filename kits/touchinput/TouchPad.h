#pragma once
#include <string>

#include "kits/touchinput/BindingAxes.h"
#include "kits/touchinput/ScreenControl.h"
#include "kits/touchinput/VirtualName.h"

namespace gc {

// An area of the screen read as swipes: while a finger is on it, its two axes hold how far the
// finger moved this frame, in pixels times the sensitivity (0 while it rests, 0 after release).
// On desktop, moving the mouse with `mouseDragButton` held (anywhere on the screen) swipes too,
// and the pad stick of `gamepadBinding` counts as a swipe of `stickSpeed` pixels a second.
class TouchPad : public ScreenControl {
 public:
  std::string horizontalAxisName = "Camera X";
  std::string verticalAxisName = "Camera Y";
  float xSensitivity = 1.0f;
  float ySensitivity = 1.0f;
  // 0 left, 1 right, 2 middle; -1 for none.
  int mouseDragButton = 1;
  StickBinding gamepadBinding = StickBinding::RightStick;
  float stickSpeed = 600.0f;

  Vector2 value() const { return value_; }

 protected:
  void Configure() override;
  void PressStarted(const ui::PointerEventData& e) override;
  void PressMoved(const ui::PointerEventData& e) override;
  void PressEnded(const ui::PointerEventData& e) override;
  void PollBindings() override;
  void ReleaseAll() override;

 private:
  void WriteSwipe(Vector2 pixels);

  BindingAxes stick_;
  VirtualName horizontalName_, verticalName_;
  Vector2 value_;
  int swipeFrame_ = -1;
};

}  // namespace gc
