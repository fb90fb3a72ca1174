/*
 * Keeps a text label in step with the control it sits in. Each frame Update finds the nearest
 * binding above, picks its key or pad button by the device last used, lets the hint's own label
 * override the name, and hides the text when nothing is left to show.
 */
#include "kits/touchinput/BindingHint.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "kits/touchinput/DesktopBinding.h"

namespace gc {
namespace {

// Starts at the parent, so a binding on the hint's own object is not considered, and the nearest
// ancestor wins. The cast is dynamic because DesktopBinding is a side interface that components
// such as ButtonHandler inherit next to their script base.
const DesktopBinding* BindingAbove(const GameObject* go) {
  for (go = go->parentObject(); go; go = go->parentObject())
    for (const auto& c : go->components())
      if (auto* binding = dynamic_cast<const DesktopBinding*>(c.get())) return binding;
  return nullptr;
}

}  // namespace

GC_REFLECT(BindingHint, Script) {
  type.Field("keyLabel", &BindingHint::keyLabel).Field("padLabel", &BindingHint::padLabel);
}

std::string BindingHint::Label(KeyCode key) {
  static const std::pair<KeyCode, const char*> kShort[] = {
      {KeyCode::Escape, "Esc"},
      {KeyCode::Return, "Enter"},
      {KeyCode::LeftControl, "Ctrl"},
      {KeyCode::RightControl, "Ctrl"},
      {KeyCode::LeftShift, "Shift"},
      {KeyCode::RightShift, "Shift"},
      {KeyCode::LeftAlt, "Alt"},
      {KeyCode::UpArrow, "Up"},
      {KeyCode::DownArrow, "Down"},
      {KeyCode::LeftArrow, "Left"},
      {KeyCode::RightArrow, "Right"},
      {KeyCode::GamepadA, "A"},
      {KeyCode::GamepadB, "B"},
      {KeyCode::GamepadX, "X"},
      {KeyCode::GamepadY, "Y"},
      {KeyCode::GamepadBack, "Back"},
      {KeyCode::GamepadStart, "Start"},
      {KeyCode::GamepadLeftShoulder, "LB"},
      {KeyCode::GamepadRightShoulder, "RB"},
      {KeyCode::GamepadLeftStick, "LS"},
      {KeyCode::GamepadRightStick, "RS"},
      {KeyCode::GamepadDPadUp, "D-pad up"},
      {KeyCode::GamepadDPadDown, "D-pad down"},
      {KeyCode::GamepadDPadLeft, "D-pad left"},
      {KeyCode::GamepadDPadRight, "D-pad right"},
  };
  for (const auto& [code, label] : kShort)
    if (code == key) return label;
  std::string name(KeyCodeName(key));
  // Digit keys lose their prefix: "Alpha7" has six characters and becomes "7".
  if (name.size() == 6 && name.starts_with("Alpha")) return name.substr(5);
  return name;
}

void BindingHint::Update() {
  auto* text = GetComponent<ui::Text>();
  if (!text) return;
  const DesktopBinding* binding = BindingAbove(gameObject());
  bool pad = Input::padLastUsed();
  // Without a binding the key stays None, yet a label set on the hint can still show.
  KeyCode key = !binding ? KeyCode::None : pad ? binding->desktopPadButton() : binding->desktopKey();
  const std::string& own = pad ? padLabel : keyLabel;
  std::string label = !own.empty() ? own : key != KeyCode::None ? Label(key) : std::string();
  bool shown = !Application::isMobilePlatform() && !label.empty();
  text->SetEnabled(shown);
  // The text is set only when it differs, so an unchanged hint is not rewritten every frame.
  if (shown && text->text() != label) text->SetText(label);
}

}  // namespace gc
