/*
 * Turns touches, then the mouse, into down, held and up phases, sends them through Dispatch and
 * finally polls the controls. A down picks its control by position; the later phases find theirs
 * by pointer id among the captures, wherever the pointer is by then. The control has the last word
 * on what it holds: a capture that its Holds no longer confirms is dropped at that pointer's next
 * event.
 */
#include "kits/touchinput/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "kits/touchinput/ScreenControl.h"

namespace gc {

namespace {

ui::PointerEventData Event(int pointerId, Vector2 position, Vector2 delta, Vector2 pressPosition) {
  ui::PointerEventData e;
  e.pointerId = pointerId;
  e.position = position;
  e.delta = delta;
  e.pressPosition = pressPosition;
  return e;
}

}  // namespace

PointerRouter::PointerRouter(World& world) {
  world.Service<InputService>();  // the snapshot must come first
  world.AddSystem(LoopPhase::Input, 0, "on-screen controls", [this] { Route(); });
}

// Removing first keeps a control from being listed twice. It also puts a re-enabled control at the
// end of the list, where it wins among equal sort orders.
void PointerRouter::Add(ScreenControl* control) {
  Remove(control);
  controls_.emplace_back(control);
}

// Empty references are swept out on the same pass. Captures go with their control, so a finger
// still down on it is ignored until it presses again.
void PointerRouter::Remove(ScreenControl* control) {
  std::erase_if(controls_, [control](const Ref<ScreenControl>& c) { return !c || c.get() == control; });
  std::erase_if(captures_, [control](const Capture& c) { return !c.control || c.control.get() == control; });
}

// The result points into captures_ and is good only until that list changes.
PointerRouter::Capture* PointerRouter::Find(int pointerId) {
  for (Capture& c : captures_) {
    if (c.pointerId == pointerId) return &c;
  }
  return nullptr;
}

// A control that is already pressed is passed over, so a second finger on it goes to a control
// beneath, if there is one.
ScreenControl* PointerRouter::TopmostAt(Vector2 position) const {
  ScreenControl* best = nullptr;
  for (const Ref<ScreenControl>& ref : controls_) {
    ScreenControl* c = ref.get();
    // Controls on a canvas get their pointers from the interface's event system.
    if (c == nullptr || c->onCanvas() || !c->takesInput() || c->isPressed() || !c->Contains(position)) continue;
    if (best == nullptr || c->sortOrder >= best->sortOrder) best = c;  // later ones lie on top
  }
  return best;
}

void PointerRouter::Dispatch(int pointerId, Phase phase, Vector2 position) {
  if (phase == Phase::Down) {
    ScreenControl* target = TopmostAt(position);
    if (target == nullptr) return;
    ui::PointerEventData e = Event(pointerId, position, Vector2::zero(), position);
    e.pointerPress = target->gameObject();
    target->OnPointerDown(e);
    // The control may refuse the press, or be disabled by its own press handler, so it is asked
    // whether it kept the pointer before a capture is made.
    if (target->Holds(pointerId))
      captures_.push_back(Capture{pointerId, Ref<ScreenControl>(target), position, position});
    return;
  }
  Capture* capture = Find(pointerId);
  if (capture == nullptr) return;
  ScreenControl* control = capture->control.get();
  // A finger pressed at (100, 50), last seen at (110, 50) and now at (115, 50) gives a delta of
  // (5, 0), while the press position stays (100, 50).
  ui::PointerEventData e = Event(pointerId, position, position - capture->lastPosition, capture->pressPosition);
  e.pointerPress = control != nullptr ? control->gameObject() : nullptr;
  // Stored before the control is called: a handler that disables the control makes Remove erase
  // this capture, and the pointer to it would then dangle.
  capture->lastPosition = position;
  if (control == nullptr || !control->Holds(pointerId)) {
    // The control let go on its own (hidden, made non-interactable): the pointer is free again.
    std::erase_if(captures_, [pointerId](const Capture& c) { return c.pointerId == pointerId; });
    return;
  }
  if (phase == Phase::Held) {
    // A resting pointer sends no drag, so a control that needs to notice the rest has to do it
    // when polled.
    if (e.delta != Vector2::zero()) control->OnDrag(e);
    return;
  }
  // Erased before the release is delivered, so code run by the handler finds the pointer free.
  std::erase_if(captures_, [pointerId](const Capture& c) { return c.pointerId == pointerId; });
  control->OnPointerUp(e);
}

void PointerRouter::Route() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    // A cancelled touch counts as a release, so the control does not stay pressed.
    Touch t = Input::GetTouch(i);
    Phase phase = t.phase == TouchPhase::Began                                      ? Phase::Down
                  : t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled ? Phase::Up
                                                                                    : Phase::Held;
    Dispatch(t.fingerId, phase, t.position);
  }
  Vector3 mouse = Input::mousePosition();
  Vector2 mousePosition{mouse.x, mouse.y};
  // A quick click both goes down and comes up before the next frame: deliver both, in order.
  if (Input::GetMouseButtonUp(0) && Find(ui::PointerEventData::kMousePointer) != nullptr) {
    Dispatch(ui::PointerEventData::kMousePointer, Phase::Up, mousePosition);
  }
  if (Input::GetMouseButtonDown(0)) {
    Dispatch(ui::PointerEventData::kMousePointer, Phase::Down, mousePosition);
  } else if (Input::GetMouseButton(0)) {
    Dispatch(ui::PointerEventData::kMousePointer, Phase::Held, mousePosition);
  }
  // A control may hide another while it polls: work on a copy.
  std::vector<Ref<ScreenControl>> controls = controls_;
  for (const Ref<ScreenControl>& c : controls) {
    // Tested just before each call, since the poll of an earlier control can have disabled this
    // one.
    if (c && c->isActiveAndEnabled()) c->Poll();
  }
}

}  // namespace gc
