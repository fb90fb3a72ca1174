/*
 * Turns touches, the mouse and presses made by code into handler calls on interface objects. Each
 * frame, before Update, it first lets go of objects that vanished while held, then reads input and
 * feeds it through the down, move and up steps, which share one record per pointer id. That record
 * holds the pressed, clicked, dragged and hovered objects between frames. Handlers may change
 * anything, so records and targets are held through references or looked up again. Click,
 * PressDown and PressUp send the same events without touching the pointer records.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace gc::ui {
namespace {

using Kinds = ComponentKinds;

// The kind bit of each handler interface.
template <class I>
constexpr Kinds::Bit BitOf() {
  // The last branch takes every other type, so a new handler interface needs its own branch or it
  // would be treated as a pointer exit handler.
  if constexpr (std::is_same_v<I, IPointerDownHandler>)
    return Kinds::kPointerDown;
  else if constexpr (std::is_same_v<I, IPointerUpHandler>)
    return Kinds::kPointerUp;
  else if constexpr (std::is_same_v<I, IPointerClickHandler>)
    return Kinds::kPointerClick;
  else if constexpr (std::is_same_v<I, IBeginDragHandler>)
    return Kinds::kBeginDrag;
  else if constexpr (std::is_same_v<I, IDragHandler>)
    return Kinds::kDrag;
  else if constexpr (std::is_same_v<I, IEndDragHandler>)
    return Kinds::kEndDrag;
  else if constexpr (std::is_same_v<I, IPointerEnterHandler>)
    return Kinds::kPointerEnter;
  else
    return Kinds::kPointerExit;
}

// A disabled handler does not count, so FindHandler climbs past it to the next parent that has a
// live one.
template <class I>
bool HasHandler(const GameObject* go) {
  return Kinds::HasLive(go, BitOf<I>());
}

// The nearest object, from `go` up through its parents, with a live handler of the kind.
template <class I>
GameObject* FindHandler(GameObject* go) {
  for (; go; go = go->parentObject())
    if (HasHandler<I>(go)) return go;
  return nullptr;
}

// Calls `call` on every handler of the kind on the object (live ones unless told otherwise),
// catching what they throw. A handler may destroy or hide anything, so the list is re-read.
template <class I, class F>
void Send(GameObject* go, const char* hook, F&& call, bool evenIfNotLive = false) {
  if (!go) return;
  // Gathered before the first call, so a handler that adds or removes components cannot upset the
  // loop. Liveness is judged here, once; a component destroyed by an earlier handler reads as null
  // below and is skipped.
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components())
    if ((Kinds::Of(c.get()) & BitOf<I>()) && (evenIfNotLive ? !c->isDestroyRequested() : Kinds::IsLive(c.get())))
      targets.push_back(c.get());
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.get();
    if (!c) continue;
    // The handler interface is a separate base from Component, so only a dynamic_cast can get from
    // one to the other.
    I* handler = dynamic_cast<I*>(c);
    // Scripts go through their own SafeCall; for other components the catch below logs the error,
    // and the remaining targets still get their call.
    if (Kinds::Of(c) & Kinds::kScript) {
      static_cast<Script*>(c)->SafeCall(hook, [&] { call(handler); });
      continue;
    }
    try {
      call(handler);
    } catch (const std::exception& e) {
      Debug::LogException(c->typeName() + "." + hook + " on \"" + go->path() + "\"", e.what());
    }
  }
}

// A press on a selectable that is not interactable is ignored (but still stops there).
bool IgnoresPresses(const GameObject* go) {
  // One live, locked Selectable is enough to make the whole object ignore presses.
  for (const auto& c : go->components())
    if ((Kinds::Of(c.get()) & Kinds::kSelectable) && Kinds::IsLive(c.get()) &&
        !static_cast<const Selectable*>(c.get())->IsInteractable())
      return true;
  return false;
}

// "\"Canvas/Panel\"" (built by appending: GCC 12 misreports `"literal" + temporary` here).
std::string Quoted(const std::string& path) {
  std::string out;
  out.reserve(path.size() + 2);
  out += '"';
  out += path;
  out += '"';
  return out;
}

bool IsSelectable(const GameObject* go) { return Kinds::Find<Selectable>(go, Kinds::kSelectable) != nullptr; }

// An object without a RectTransform yields the zero vector.
Vector2 CentreOf(const GameObject* go) {
  const RectTransform* rt = go->GetComponent<RectTransform>();
  return rt ? rt->screenRect().center() : Vector2{};
}

// A press made by code (a key, a pad button), as the mouse would make it at the object's centre.
PointerEventData CodeEvent(GameObject* press, Vector2 at) {
  // Poses as the mouse but creates no pointer record, so hover, drag and held state stay as they
  // were.
  PointerEventData e;
  e.pointerId = PointerEventData::kMousePointer;
  e.position = e.pressPosition = at;
  e.pointerPress = press;
  e.eligibleForClick = true;
  e.clickCount = 1;
  return e;
}

}  // namespace

EventSystem::EventSystem(World& world) {
  // Input first, so its snapshot is in place before the first frame this system reads.
  world.Service<InputService>();
  world.AddSystem(LoopPhase::PreUpdate, 0, "interface pointers", [this] { Process(); });
}

EventSystem& EventSystem::current() { return World::current().Service<EventSystem>(); }

EventSystem::Pointer& EventSystem::Get(int pointerId) {
  if (Pointer* p = Find(pointerId)) return *p;
  Pointer& p = pointers_.emplace_back();
  p.id = pointerId;
  return p;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  for (Pointer& p : pointers_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int pointerId) const {
  return const_cast<EventSystem*>(this)->Find(pointerId);
}

// Without a canvas system in the world there is nothing to hit, and the answer is null.
GameObject* EventSystem::RaycastObject(Vector2 screenPoint) const {
  CanvasSystem* canvases = World::current().FindService<CanvasSystem>();
  Graphic* g = canvases ? canvases->Raycast(screenPoint) : nullptr;
  return g ? g->gameObject() : nullptr;
}

// Casts again at the pointer's last position instead of using the hovered list, so it reflects the
// interface as it is now. An unknown pointer is over nothing.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const Pointer* p = Find(pointerId);
  if (!p) return false;
  return RaycastObject(p->position) != nullptr;
}

bool EventSystem::IsPointerHeld(int pointerId) const {
  const Pointer* p = Find(pointerId);
  return p && p->held;
}

// Any pressed object is remembered as the last one, but selection moves only to a Selectable;
// pressing something else clears it.
void EventSystem::RecordPress(GameObject* go) {
  lastPressed_ = go;
  selected_ = go && IsSelectable(go) ? go : nullptr;
}

// A snapshot of the record. It must be taken before the fields are cleared if handlers are to see
// what was pressed or dragged.
PointerEventData EventSystem::EventFor(const Pointer& p) const {
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = p.delta;
  e.pressPosition = p.pressPosition;
  e.pointerPress = p.press.get();
  e.pointerDrag = p.drag.get();
  // The hovered chain starts at the hit object and climbs, so its front is the deepest one.
  e.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().get();
  e.dragging = p.dragging;
  e.eligibleForClick = p.eligibleForClick;
  e.clickCount = p.eligibleForClick ? 1 : 0;
  return e;
}

// Compares the old and new chains of parents, so only the differences are told. Moving from
// Panel/A to Panel/B sends an exit to A and an enter to B, and Panel hears nothing.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
  std::vector<Ref<GameObject>> now;
  for (GameObject* go = hit; go; go = go->parentObject()) now.push_back(go);
  auto contains = [](const std::vector<Ref<GameObject>>& chain, GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
  };
  // The new chain is stored before any handler runs, so handlers and the event already see it.
  // From the first Send on, only local copies are used, because a handler may change the pointer
  // list.
  std::vector<Ref<GameObject>> before = std::move(p.hovered);
  p.hovered = now;
  PointerEventData e = EventFor(p);
  for (const Ref<GameObject>& old : before)
    if (GameObject* go = old.get(); go && !contains(now, go))
      Send<IPointerExitHandler>(go, "OnPointerExit", [&](IPointerExitHandler* h) { h->OnPointerExit(e); });
  // Walked backwards so that parents hear the enter before their children; exits above run from
  // the deepest outward.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (GameObject* go = it->get(); go && !contains(before, go))
      Send<IPointerEnterHandler>(go, "OnPointerEnter", [&](IPointerEnterHandler* h) { h->OnPointerEnter(e); });
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
  // A second press without a release first ends the old one, so every press handler hears its
  // release.
  if (IsPointerHeld(pointerId)) PointerUp(pointerId, position);
  Pointer& p = Get(pointerId);
  p.delta = position - p.position;
  p.position = p.pressPosition = position;
  p.held = true;
  p.dragging = false;
  p.eligibleForClick = true;
  p.useDragThreshold = true;
  GameObject* hit = RaycastObject(position);
  // Hover comes before the press, so a finger that has just landed enters the object before
  // pressing it.
  UpdateHover(p, hit);
  GameObject* down = hit ? FindHandler<IPointerDownHandler>(hit) : nullptr;
  GameObject* click = hit ? FindHandler<IPointerClickHandler>(hit) : nullptr;
  // The object that handles the press wins; one that handles just clicks stands in when nobody
  // handles the press. The click target is kept apart, as it may sit on a different parent.
  GameObject* press = down ? down : click;
  p.press = press;
  p.clickTarget = click;
  p.drag = hit ? FindHandler<IDragHandler>(hit) : nullptr;
  if (!press) {
    // A press that nothing handles drops the selection but leaves the pointer held, so a drag can
    // still begin if some object takes it.
    selected_ = nullptr;
    return;
  }
  // A locked object does not become the last pressed or the selected one, though the event below
  // is still sent to it.
  if (!IgnoresPresses(press)) RecordPress(press);
  PointerEventData e = EventFor(p);
  Send<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
  // The handler may have switched the threshold off in its event. The record is looked up by id
  // again because the handler may have changed the pointer list.
  if (Pointer* again = Find(pointerId)) again->useDragThreshold = e.useDragThreshold;
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  Pointer& p = Get(pointerId);
  p.delta = position - p.position;
  p.position = position;
  UpdateHover(p, RaycastObject(position));
  if (!p.held) return;
  // With a dragThreshold of 10, a move of 6 from the press point starts nothing and one of 12
  // starts the drag. A threshold of 0 still needs some movement, through the position test below.
  float threshold = p.useDragThreshold ? dragThreshold : 0.0f;
  if (!p.dragging && p.drag && position != p.pressPosition &&
      Vector2::Distance(position, p.pressPosition) >= threshold) {
    p.dragging = true;
    PointerEventData e = EventFor(p);
    Send<IBeginDragHandler>(p.drag.get(), "OnBeginDrag", [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
    // Another object took the drag: the pressed one lets go and will not be clicked.
    if (p.press && p.press.get() != p.drag.get()) {
      Send<IPointerUpHandler>(p.press.get(), "OnPointerUp", [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
      // Cleared so that PointerUp does not send a second release to the same object. When the
      // pressed and dragged objects are the same, the press goes on and can still end in a click.
      p.press = nullptr;
      p.eligibleForClick = false;
    }
  }
  // The move that starts a drag also lands here, so the first OnDrag follows OnBeginDrag within
  // the same call.
  if (p.dragging && p.drag && p.delta != Vector2::zero()) {
    PointerEventData e = EventFor(p);
    Send<IDragHandler>(p.drag.get(), "OnDrag", [&](IDragHandler* h) { h->OnDrag(e); });
  }
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
  Pointer* found = Find(pointerId);
  if (!found || !found->held) return;
  Pointer& p = *found;
  // Catches up with a final jump first, so that the drag and hover see the release point before
  // the pointer lets go.
  if (position != p.position) PointerMove(pointerId, position);
  GameObject* hit = RaycastObject(position);
  // Taken before the reset below, so handlers still see the pressed and dragged objects and
  // whether a drag was on.
  PointerEventData e = EventFor(p);
  // Copies: every handler below may change what the pointer refers to.
  Ref<GameObject> press = p.press, clickTarget = p.clickTarget, drag = p.drag;
  // A click needs the release to resolve to the same click handler as the press. Pressing a
  // button's label and releasing on its icon counts, provided both lead up to that button;
  // releasing outside does not.
  bool click = p.eligibleForClick && clickTarget && hit && FindHandler<IPointerClickHandler>(hit) == clickTarget.get();
  bool dragging = p.dragging;
  // The record is reset before any handler runs, so a handler that asks finds the pointer
  // released, and one that starts a new press is not wiped afterwards.
  p.held = false;
  p.press = p.clickTarget = p.drag = nullptr;
  p.dragging = p.eligibleForClick = false;
  if (press) Send<IPointerUpHandler>(press.get(), "OnPointerUp", [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
  if (click)
    Send<IPointerClickHandler>(clickTarget.get(), "OnPointerClick",
                               [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
  if (dragging && drag) Send<IEndDragHandler>(drag.get(), "OnEndDrag", [&](IEndDragHandler* h) { h->OnEndDrag(e); });
  // A finger that leaves the glass hovers over nothing.
  if (Pointer* again = Find(pointerId); again && pointerId != PointerEventData::kMousePointer) {
    UpdateHover(*again, nullptr);
    // Touch records are dropped once released, unless a handler has pressed the same id again; the
    // mouse record stays so that it can go on hovering.
    std::erase_if(pointers_, [pointerId](const Pointer& q) { return q.id == pointerId && !q.held; });
  }
}

// Runs before input is read, so an object hidden since the last frame gets its release and cannot
// be clicked by this frame's one.
void EventSystem::ReleaseVanished() {
  for (size_t i = 0; i < pointers_.size(); ++i) {
    Pointer& p = pointers_[i];
    if (!p.held) continue;
    // Taken before the fields are cleared, so both the release and the drag end still name what
    // was held.
    PointerEventData e = EventFor(p);
    GameObject* press = p.press.get();
    if (p.press.isDangling() ||
        (press && !HasHandler<IPointerDownHandler>(press) && !HasHandler<IPointerClickHandler>(press))) {
      // Hidden, disabled or destroyed while held: it hears its release now and is not clicked.
      p.press = p.clickTarget = nullptr;
      p.eligibleForClick = false;
      // A destroyed object has nobody left to tell. A hidden or disabled one is reached through
      // the evenIfNotLive flag, since the usual live check would skip it.
      if (press)
        Send<IPointerUpHandler>(
            press, "OnPointerUp", [&](IPointerUpHandler* h) { h->OnPointerUp(e); }, true);
    }
    GameObject* drag = pointers_[i].drag.get();
    if (pointers_[i].drag.isDangling() || (drag && !HasHandler<IDragHandler>(drag))) {
      bool wasDragging = pointers_[i].dragging;
      pointers_[i].drag = nullptr;
      pointers_[i].dragging = false;
      // An end is sent only where a drag had really begun; otherwise the target is just forgotten.
      if (drag && wasDragging)
        Send<IEndDragHandler>(
            drag, "OnEndDrag", [&](IEndDragHandler* h) { h->OnEndDrag(e); }, true);
    }
  }
}

void EventSystem::ReadInput() {
  std::vector<int> seen;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    seen.push_back(t.fingerId);
    // Decides below whether a finger continues a press or needs one: a touch first met in the
    // middle of its life is pressed here, so a release is not sent without a press.
    bool held = IsPointerHeld(t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (held)
          PointerMove(t.fingerId, t.position);
        else
          PointerDown(t.fingerId, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (!held) PointerDown(t.fingerId, t.position);  // a tap within one frame
        PointerUp(t.fingerId, t.position);
        break;
    }
  }
  // Fingers that vanished without an end.
  std::vector<std::pair<int, Vector2>> lost;
  for (const Pointer& p : pointers_)
    if (p.held && p.id != PointerEventData::kMousePointer && std::find(seen.begin(), seen.end(), p.id) == seen.end())
      lost.push_back({p.id, p.position});
  for (auto& [id, position] : lost) PointerUp(id, position);

  // While fingers are on the glass the mouse is theirs (platforms echo touches as mouse events).
  if (!seen.empty() && !IsPointerHeld(PointerEventData::kMousePointer)) return;
  Vector3 m = Input::mousePosition();
  Vector2 position{m.x, m.y};
  bool isDown = Input::GetMouseButton(0);
  bool held = IsPointerHeld(PointerEventData::kMousePointer);
  // The release is handled before the press, so letting go and pressing again within one frame
  // gives a full click followed by a new press.
  if (held && (Input::GetMouseButtonUp(0) || !isDown)) {
    PointerUp(PointerEventData::kMousePointer, position);
    held = false;
  }
  // The plain button state is tested too, so a button found down without its press event still
  // starts a press.
  if (!held && (Input::GetMouseButtonDown(0) || isDown)) {
    PointerDown(PointerEventData::kMousePointer, position);
    if (!isDown) PointerUp(PointerEventData::kMousePointer, position);  // a click within one frame
  } else if (position != lastMousePosition_) {
    PointerMove(PointerEventData::kMousePointer, position);
  }
  lastMousePosition_ = position;
}

// Vanished objects are released even when readInput is off, so pointers driven by code get the
// same treatment.
void EventSystem::Process() {
  ReleaseVanished();
  if (readInput) ReadInput();
}

// Down and up follow at once, and nothing is sent up if the press was refused; whyIgnored then
// holds the reason.
bool EventSystem::Click(GameObject* target, std::string* whyIgnored) {
  if (!PressDown(target, whyIgnored)) return false;
  PressUp(target, true);
  return true;
}

// Checks run from the cheapest obstacle to the cover test, and nothing is sent or recorded until
// all have passed. whyIgnored may be null, and it is written only on refusal.
bool EventSystem::PressDown(GameObject* target, std::string* whyIgnored) {
  auto ignore = [&](const std::string& why) {
    if (whyIgnored) *whyIgnored = why;
    return false;
  };
  if (!target) return ignore("no object to click");
  std::string name = Quoted(target->path());
  if (!target->activeInHierarchy()) return ignore(name + " is inactive");
  Canvas* canvas = target->GetComponentInParent<Canvas>();
  if (!canvas) return ignore(name + " is not on a canvas");
  if (!canvas->isShown()) return ignore(name + " is on a hidden canvas");
  GameObject* click = FindHandler<IPointerClickHandler>(target);
  GameObject* down = FindHandler<IPointerDownHandler>(target);
  GameObject* press = down ? down : click;
  if (!press) return ignore("nothing on " + name + " or above it handles a press");
  if (IgnoresPresses(press)) return ignore("\"" + press->path() + "\" is not interactable");
  Vector2 at = CentreOf(press);
  // Raycasts skip world-space canvases, so the cover test would say nothing useful there. A label
  // over its own button leads up to the same handlers and is no cover, and a point where nothing
  // is hit does not block the press.
  if (canvas->rootCanvas()->renderMode() != CanvasRenderMode::WorldSpace)
    if (GameObject* top = RaycastObject(at);
        top && FindHandler<IPointerDownHandler>(top) != down && FindHandler<IPointerClickHandler>(top) != click)
      return ignore(name + " is covered by \"" + top->path() + "\"");
  RecordPress(press);
  PointerEventData e = CodeEvent(press, at);
  // With no press handler, down is null and Send does nothing; the click then comes from PressUp.
  Send<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
  return true;
}

// Pairs with PressDown through the target alone: no held state is kept, so the caller must pass
// the same object again.
void EventSystem::PressUp(GameObject* target, bool click) {
  if (!target) return;
  // A widget hidden while held still hears its release (a hold button lets go), never a click.
  bool live = target->activeInHierarchy();
  // On an inactive target the search would find no live handler, so the target itself is used and
  // Send is told to reach handlers that are not live.
  Ref<GameObject> down = live ? FindHandler<IPointerDownHandler>(target) : target;
  Ref<GameObject> clicked = live ? FindHandler<IPointerClickHandler>(target) : nullptr;
  GameObject* press = down ? down.get() : clicked.get();
  if (!press) return;
  PointerEventData e = CodeEvent(press, CentreOf(press));
  Send<IPointerUpHandler>(
      down.get(), "OnPointerUp", [&](IPointerUpHandler* h) { h->OnPointerUp(e); }, !live);
  // Checked again after the release, whose handlers may have destroyed, hidden or locked the
  // object; the reference reads null if it is gone.
  if (GameObject* c = clicked.get(); click && c && c->activeInHierarchy() && !IgnoresPresses(c))
    Send<IPointerClickHandler>(c, "OnPointerClick", [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
}

}  // namespace gc::ui
