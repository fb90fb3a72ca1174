/*
 * Keeps the named axes and buttons beside the devices that feed them, and moves them all from one
 * frame to the next. At a frame boundary the devices are refreshed first, then the axes and
 * buttons work out their values from them, so their order in BeginFrame matters. Names are found
 * by a linear, case-sensitive search, and defining goes through the same search, so a list holds a
 * name once. A Lookup that misses still returns null after logging, so its callers must check.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/DefaultBindings.h"

namespace gc {

namespace {

template <class T>
T* FindByName(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
  for (const auto& item : list) {
    if (item->name() == name) return item.get();
  }
  return nullptr;
}

// Returns the existing entry when the name is taken, with its bindings untouched. Entries live on
// the heap, so a returned reference survives growth of the vector; it dies when the name is
// removed or Reset clears the list.
template <class T>
T& DefineByName(std::vector<std::unique_ptr<T>>& list, std::string_view name) {
  if (T* found = FindByName(list, name)) return *found;
  list.push_back(std::make_unique<T>(std::string(name)));
  return *list.back();
}

// Drops the name once no device and no virtual user is left.
template <class T>
void RemoveVirtualUser(std::vector<std::unique_ptr<T>>& list, std::string_view name) {
  T* item = FindByName(list, name);
  if (item == nullptr || !item->RemoveVirtual() || item->hasDevices()) return;
  std::erase_if(list, [item](const std::unique_ptr<T>& p) { return p.get() == item; });
}

}  // namespace

InputSystem::InputSystem() { InstallDefaultBindings(*this); }

InputSystem& InputSystem::instance() {
  static InputSystem server;
  return server;
}

void InputSystem::BeginFrame(float unscaledDeltaTime) {
  // A negative or NaN step becomes 0, since NaN fails the comparison too.
  float dt = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;
  devices_.BeginFrame();
  for (auto& axis : axes_) axis->BeginFrame(devices_, dt);
  for (auto& button : buttons_) button->BeginFrame(devices_);
}

void InputSystem::BeginFixedStep() {
  inFixedStep_ = true;
  devices_.BeginFixedStep();
  for (auto& button : buttons_) button->BeginFixedStep();
}

void InputSystem::EndFixedStep() {
  inFixedStep_ = false;
  devices_.EndFixedStep();
  for (auto& button : buttons_) button->EndFixedStep();
}

NamedAxis* InputSystem::FindAxis(std::string_view name) { return FindByName(axes_, name); }
NamedButton* InputSystem::FindButton(std::string_view name) { return FindByName(buttons_, name); }

const NamedAxis* InputSystem::LookupAxis(std::string_view name) {
  const NamedAxis* axis = FindAxis(name);
  if (axis == nullptr) ReportUnknown("axis", name);
  return axis;
}

const NamedButton* InputSystem::LookupButton(std::string_view name) {
  const NamedButton* button = FindButton(name);
  if (button == nullptr) ReportUnknown("button", name);
  return button;
}

NamedAxis& InputSystem::DefineAxis(std::string_view name) { return DefineByName(axes_, name); }
NamedButton& InputSystem::DefineButton(std::string_view name) { return DefineByName(buttons_, name); }

void InputSystem::RemoveVirtualAxis(std::string_view name) { RemoveVirtualUser(axes_, name); }
void InputSystem::RemoveVirtualButton(std::string_view name) { RemoveVirtualUser(buttons_, name); }

void InputSystem::ReportUnknown(std::string_view kind, std::string_view name) {
  // The kind is part of the key, so a name unknown both as an axis and as a button is reported
  // once for each.
  std::string key = std::string(kind) + ":" + std::string(name);
  if (reported_.contains(key)) return;
  reported_.insert(key);
  Debug::LogWarning("Input: no " + std::string(kind) + " named '" + std::string(name) +
                    "' is defined; reads of it give 0 and false");
}

void InputSystem::Reset() {
  devices_ = InputDevices();
  axes_.clear();
  buttons_.clear();
  reported_.clear();
  inFixedStep_ = false;
  // Comes after the clears, which would otherwise wipe out the defaults just installed.
  InstallDefaultBindings(*this);
}

}  // namespace gc
