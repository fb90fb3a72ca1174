/*
 * Gives the keyboard and pad to one open panel and turns their keys into focus moves and widget
 * presses. Opened and Closed keep the list of panels, and each frame Process picks the live one
 * with the highest open order, takes it over if it changed, repairs the focus, then reads
 * directions before presses. Focus changes go through SetFocus, which also ends a submit press in
 * progress. A press is armed on key down and finished by Disarm, which sends its events through
 * the EventSystem.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace gc::ui {
namespace {

constexpr KeyCode kSubmitKeys[] = {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space, KeyCode::GamepadA};
constexpr KeyCode kCancelKeys[] = {KeyCode::Escape, KeyCode::GamepadB, KeyCode::GamepadStart};

struct DirectionKey {
  KeyCode key;
  Vector2 direction;
};
constexpr DirectionKey kDirectionKeys[] = {
    {KeyCode::UpArrow, {0, 1}},          {KeyCode::DownArrow, {0, -1}},       {KeyCode::LeftArrow, {-1, 0}},
    {KeyCode::RightArrow, {1, 0}},       {KeyCode::GamepadDPadUp, {0, 1}},    {KeyCode::GamepadDPadDown, {0, -1}},
    {KeyCode::GamepadDPadLeft, {-1, 0}}, {KeyCode::GamepadDPadRight, {1, 0}},
};

// The stick moves the focus once when pushed past kStickPush and again only after it came
// back inside kStickRest.
constexpr float kStickPush = 0.5f;
constexpr float kStickRest = 0.3f;

bool IsLive(const FocusPanel* panel) {
  if (!panel || !panel->isActiveAndEnabled()) return false;
  const Canvas* canvas = panel->gameObject()->GetComponentInParent<Canvas>();
  return canvas && canvas->isShown();
}

// The root counts as inside itself; a null object is inside nothing, so Blocks(nullptr) is true
// while a panel is active.
bool Inside(const GameObject* go, const GameObject* root) {
  for (; go; go = go->parentObject())
    if (go == root) return true;
  return false;
}

Vector2 Centre(const Selectable* s) {
  const RectTransform* rt = s->gameObject()->GetComponent<RectTransform>();
  return rt ? rt->screenRect().center() : Vector2{};
}

}  // namespace

FocusNavigator::FocusNavigator(World& world) {
  world.Service<EventSystem>();  // the pointers first: a click and a key in one frame keep their order
  world.AddSystem(LoopPhase::PreUpdate, 1, "interface focus", [this] { Process(); });
}

FocusNavigator& FocusNavigator::current() { return World::current().Service<FocusNavigator>(); }

FocusNavigator* FocusNavigator::FindCurrent() {
  World* world = World::currentOrNull();
  return world ? world->FindService<FocusNavigator>() : nullptr;
}

void FocusNavigator::Opened(FocusPanel* panel) {
  // Drops any earlier entry first, so a reopened panel is listed once and gets the newest order.
  Closed(panel);
  panel->openOrder_ = nextOrder_++;
  open_.emplace_back(panel);
}

void FocusNavigator::Closed(FocusPanel* panel) {
  std::erase_if(open_, [panel](const Ref<FocusPanel>& p) { return !p || p.get() == panel; });
}

FocusPanel* FocusNavigator::activePanel() const {
  FocusPanel* best = nullptr;
  // Panels that are not live stay listed, so one whose canvas is shown again competes with its old
  // order.
  for (const Ref<FocusPanel>& ref : open_)
    if (FocusPanel* p = ref.get(); IsLive(p) && (!best || p->openOrder() > best->openOrder())) best = p;
  return best;
}

GameObject* FocusNavigator::focused() const { return focus_ ? focus_->gameObject() : nullptr; }

bool FocusNavigator::Blocks(const GameObject* go) const {
  FocusPanel* panel = activePanel();
  return panel && !Inside(go, panel->gameObject());
}

bool FocusNavigator::Focusable(const Selectable* s, const FocusPanel* panel) const {
  return s && panel && s->IsInteractable() && Inside(s->gameObject(), panel->gameObject());
}

Selectable* FocusNavigator::FirstSelectable(FocusPanel* panel) const {
  // A firstSelected that is outside the panel or not interactable falls through to the search.
  if (panel->firstSelected)
    if (auto* s = panel->firstSelected->GetComponent<Selectable>(); Focusable(s, panel)) return s;
  for (Selectable* s : panel->gameObject()->GetComponentsInChildren<Selectable>())
    if (Focusable(s, panel)) return s;
  return nullptr;
}

bool FocusNavigator::Focus(GameObject* go) {
  FocusPanel* panel = activePanel();
  Selectable* s = go ? go->GetComponent<Selectable>() : nullptr;
  if (!Focusable(s, panel)) return false;
  SetFocus(s);
  return true;
}

void FocusNavigator::SetFocus(Selectable* s) {
  if (s == focus_.get()) return;
  // Must come before focus_ changes hands: the widget being left gets its release without a click.
  // An armed cancel press is not tied to the focus and stays.
  if (armed_ == Armed::Submit) Disarm(false);
  if (Selectable* old = focus_.get()) old->SetFocused(false);
  focus_ = s;
  if (s) {
    s->SetFocused(true);
    EventSystem::current().SetSelectedGameObject(s->gameObject());
  }
}

void FocusNavigator::TakeOver(FocusPanel* panel) {
  // Ends either kind of press without a click, since its key was pressed for the previous panel.
  Disarm(false);
  panel_ = panel;
  tookOverFrame_ = Time::frameCount();
  SetFocus(panel ? FirstSelectable(panel) : nullptr);
}

void FocusNavigator::Process() {
  FocusPanel* panel = activePanel();
  // The second test catches a focus left over when both panel pointers are null and so compare
  // equal.
  if (panel != panel_.get() || (!panel && focus_)) TakeOver(panel);
  if (!panel) return;
  // The focused widget may have been disabled, moved out or destroyed since the last frame; the
  // focus can end up null if nothing qualifies.
  if (!Focusable(focus_.get(), panel)) SetFocus(FirstSelectable(panel));
  // The keys of the frame a panel takes over belong to what opened it.
  if (Time::frameCount() == tookOverFrame_) return;
  // Directions come first, so a submit key pressed in the same frame acts on the newly focused
  // widget.
  ReadDirection();
  ReadPresses();
}

void FocusNavigator::ReadDirection() {
  for (const DirectionKey& d : kDirectionKeys)
    if (Input::GetKeyDown(d.key)) Move(d.direction);
  Vector2 stick{Input::GetGamepadAxis(GamepadAxis::LeftX), Input::GetGamepadAxis(GamepadAxis::LeftY)};
  float push = std::max(std::abs(stick.x), std::abs(stick.y));
  // With the stick at 0.6 the focus moves once; at 0.4 it stays latched; at 0.3 or less the latch
  // clears, and the next push can move it from the following call on.
  if (stickLatched_) {
    stickLatched_ = push > kStickRest;
    return;
  }
  if (push < kStickPush) return;
  stickLatched_ = true;
  // The stronger axis wins and a tie goes vertical: (0.6, 0.6) moves up.
  Move(std::abs(stick.x) > std::abs(stick.y) ? Vector2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                             : Vector2{0, stick.y > 0 ? 1.0f : -1.0f});
}

// The nearest focusable widget that way, favouring those straight ahead; none: the focus stays.
void FocusNavigator::Move(Vector2 direction) {
  Selectable* from = focus_.get();
  FocusPanel* panel = panel_.get();
  if (!from || !panel) return;
  Vector2 origin = Centre(from);
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* s : panel->gameObject()->GetComponentsInChildren<Selectable>()) {
    if (s == from || !Focusable(s, panel)) continue;
    Vector2 offset = Centre(s) - origin;
    float ahead = Vector2::Dot(offset, direction);
    // Skips widgets behind, level with, or no more than one unit ahead of the origin.
    if (ahead <= 1.0f) continue;
    // The direction is a unit axis, so this cross product is the sideways distance. Going right,
    // an offset of (100, 0) scores 100 and (60, 30) scores 60 + 2 * 30 = 120, so the farther but
    // straighter widget wins.
    float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
    float score = ahead + 2.0f * aside;
    if (!best || score < bestScore) best = s, bestScore = score;
  }
  if (best) SetFocus(best);
}

void FocusNavigator::ReadPresses() {
  // One press at a time: until the armed key is up, other submit and cancel keys are ignored.
  if (armed_ != Armed::None) {
    if (!Input::GetKey(armedKey_)) Disarm(true);
    return;
  }
  for (KeyCode key : kSubmitKeys)
    if (Input::GetKeyDown(key) && focus_) {
      // Armed before PressDown, so that a focus change made while the press is being sent finds it
      // armed and releases it.
      armed_ = Armed::Submit;
      armedKey_ = key;
      armedTarget_ = focus_->gameObject();
      EventSystem::current().PressDown(armedTarget_.get());
      return;
    }
  for (KeyCode key : kCancelKeys)
    if (Input::GetKeyDown(key) && panel_->cancelButton) {
      // Nothing is sent yet; the whole click follows when the key comes up.
      armed_ = Armed::Cancel;
      armedKey_ = key;
      armedTarget_ = panel_->cancelButton;
      return;
    }
}

// The armed key came up (click) or the press was overtaken (the focus moved, the panel left).
void FocusNavigator::Disarm(bool click) {
  // The armed state is cleared before any event goes out, so a handler that leads back here finds
  // nothing to release twice.
  Armed armed = std::exchange(armed_, Armed::None);
  GameObject* target = armedTarget_.get();
  armedTarget_ = nullptr;
  if (!target) return;
  // A submit already sent its pointer down and needs the release even without a click; an
  // overtaken cancel sent nothing, so it just lapses.
  if (armed == Armed::Submit)
    EventSystem::current().PressUp(target, click);
  else if (armed == Armed::Cancel && click)
    EventSystem::current().Click(target);
}

}  // namespace gc::ui
