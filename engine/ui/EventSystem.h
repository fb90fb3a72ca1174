#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace gc::ui {

class Graphic;

// Routes pointers to widgets, one per world (no scene object needed: it starts with the first
// canvas). Every frame it reads the mouse's left button and every touch, each pointer on its own:
// a press goes to the topmost widget under it that catches pointers (higher canvas sortingOrder
// first, then later siblings over earlier ones and children over parents), and from there to the
// nearest object up the hierarchy that handles it, so a modal panel blocks the widgets beneath.
// The release goes to the pressed object wherever it happens; a press and release on the same
// object clicks it; drags beyond dragThreshold go to the nearest drag handler (a scroll view
// behind its buttons takes the drag and the button's click is cancelled). A pressed object that
// is hidden, disabled or destroyed before the release gets its release at once.
class EventSystem : public WorldService {
 public:
  explicit EventSystem(World& world);

  // The current world's event system, made on first use.
  static EventSystem& current();

  // The selectable the last press landed on (null after a press on nothing selectable).
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }
  // The object that received the current press, or the last one; kept after the release.
  GameObject* lastPressedObject() const { return lastPressed_.get(); }
  // Notes a press made by code (Button::Press) as the current press and selection.
  void RecordPress(GameObject* go);
  // Whether a pointer is over a widget that catches pointers (the mouse, or a held finger).
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointer) const;
  // The object of the topmost widget at a screen point that catches pointers, or null.
  GameObject* RaycastObject(Vector2 screenPoint) const;

  // Clicks a widget from code under a player's rules: ignored (false, with the reason) when the
  // object is missing or inactive, its canvas hidden, nothing on it handles a click, it is not
  // interactable, or another widget covers its centre (a modal panel). Otherwise it records the
  // press, sends pointer down, up and click to the object, and returns true.
  bool Click(GameObject* target, std::string* whyIgnored = nullptr);
  // The two halves of Click, for a key held on a widget: PressDown checks and sends the pointer
  // down (a hold button starts holding); PressUp sends the release, and the click when `click`
  // and the widget can still take it.
  bool PressDown(GameObject* target, std::string* whyIgnored = nullptr);
  void PressUp(GameObject* target, bool click);

  // Pointers fed by hand (tests, a pointer source other than the engine's input).
  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  bool IsPointerHeld(int pointerId) const;

  // Once a frame (the loop's Input phase): engine input when readInput, then releases for
  // pressed objects that went away.
  void Process();

  bool readInput = true;
  float dragThreshold = 8.0f;  // pixels

 private:
  struct Pointer {
    int id = PointerEventData::kMousePointer;
    bool held = false;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    std::vector<Ref<GameObject>> hovered;  // the widget under it and its parents, deepest first
    Ref<GameObject> press;                 // received the down (or handles the click)
    Ref<GameObject> clickTarget;           // handles a click of this press
    Ref<GameObject> drag;                  // takes the drags of this press
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
  };

  Pointer& Get(int pointerId);
  Pointer* Find(int pointerId);
  const Pointer* Find(int pointerId) const;
  PointerEventData EventFor(const Pointer& p) const;
  void UpdateHover(Pointer& p, GameObject* hit);
  void ReadInput();
  void ReleaseVanished();

  std::deque<Pointer> pointers_;  // a deque: handlers may add pointers while one is in use
  Ref<GameObject> selected_;
  Ref<GameObject> lastPressed_;
  Vector2 lastMousePosition_{-1.0f, -1.0f};
};

}  // namespace gc::ui
