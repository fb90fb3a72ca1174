#pragma once
#include "engine/math/Vector2.h"

namespace gc {
class GameObject;
}

namespace gc::ui {

// One pointer (a finger, or the mouse's left button) as a widget receives it. Positions are
// pixels from the bottom-left corner of the screen. The object pointers are valid for the
// duration of the call only; keep a Ref if you need one later.
struct PointerEventData {
  static constexpr int kMousePointer = -1;

  int pointerId = kMousePointer;
  Vector2 position;
  Vector2 delta;                       // movement since the previous frame
  Vector2 pressPosition;               // where the pointer went down
  GameObject* pointerPress = nullptr;  // the object that received the press
  GameObject* pointerDrag = nullptr;   // the object that receives the drags of this press
  GameObject* pointerEnter = nullptr;  // the topmost widget under the pointer
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  // Drags begin once the pointer has moved the event system's drag threshold from where it went
  // down; a pointer-down handler that clears this gets its drags from the first movement
  // (a joystick).
  bool useDragThreshold = true;

  // A handler that marks the event used tells the sender it was dealt with.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void ResetUsed() { used_ = false; }

 private:
  bool used_ = false;
};

// Components implement these to receive pointer events; the event system sends each event to the
// nearest object, from the widget under the pointer up through its parents, that has a live
// component implementing the matching interface.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

// A press and a release on the same object, without a drag taken by another object in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

}  // namespace gc::ui
