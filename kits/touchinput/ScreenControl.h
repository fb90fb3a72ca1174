#pragma once
#include "engine/core/Script.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace gc {

// The base of the on-screen controls: a rectangle of the screen that takes pointers, plus
// keyboard, mouse and pad bindings for desktop play. Pointers and bindings act only while the
// control is active, enabled and interactable; a control that is hidden, disabled or made
// non-interactable lets go of everything it holds, so its release is reported; so does one
// outside the panel that has the keyboard and pad (ui::FocusNavigator).
class ScreenControl : public Script,
                      public ui::IPointerDownHandler,
                      public ui::IDragHandler,
                      public ui::IPointerUpHandler {
 public:
  // Where the control sits, as fractions of the screen from the bottom-left corner. A control
  // laid out on a canvas (its object has a RectTransform) sits where its rect is instead, and
  // its pointers come from the interface's event system.
  Rect area{0.0f, 0.0f, 0.0f, 0.0f};
  bool onCanvas() const;
  // Of two controls under a press, the higher order takes it.
  int sortOrder = 0;
  bool interactable = true;

  Rect screenRect() const;
  bool Contains(Vector2 screenPoint) const;
  bool takesInput() const { return isActiveAndEnabled() && interactable; }
  bool isPressed() const { return pointerId_ != kNoPointer; }

  // Pointer events, from the pointer router (or any sender of interface pointer events). A
  // press is taken only while the control takes input and holds no other pointer; drags and
  // the release count only for the pointer it holds.
  void OnPointerDown(ui::PointerEventData& e) final;
  void OnDrag(ui::PointerEventData& e) final;
  void OnPointerUp(ui::PointerEventData& e) final;
  bool Holds(int pointerId) const { return isPressed() && pointerId_ == pointerId; }
  // Once a frame after the pointers: the desktop bindings, or letting go when not interactable.
  void Poll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Reads the scene's settings into working state each time the control comes on, so fields
  // set after the object was made still count.
  virtual void Configure() {}
  virtual void PressStarted(const ui::PointerEventData& e) {}
  // The held pointer moved.
  virtual void PressMoved(const ui::PointerEventData& e) {}
  virtual void PressEnded(const ui::PointerEventData& e) {}
  virtual void PollBindings() {}
  // Everything the control holds goes back to rest (axes 0, buttons up).
  virtual void ReleaseAll() {}

 private:
  static constexpr int kNoPointer = -1000;
  void LetGo();

  int pointerId_ = kNoPointer;
  ui::PointerEventData last_;
};

}  // namespace gc
