// The scenario step that works the keyboard: {"do": "key", "key": "Space", "down": true}.
#include "engine/input/InputEvents.h"
#include "engine/scenario/Scenario.h"

namespace gc {
namespace {

void KeyStep(const Json& step, ScenarioContext&) {
  if (!step.contains("key") || !step["key"].is_string()) throw ScenarioError("needs \"key\", a key name such as \"Space\"");
  std::string name = step["key"].get<std::string>();
  std::optional<KeyCode> key = ParseKeyCode(name);
  if (!key || *key == KeyCode::None) throw ScenarioError("no key is named \"" + name + "\"");
  const Json down = step.value("down", Json(true));
  if (!down.is_boolean()) throw ScenarioError("\"down\" must be true or false");
  if (down.get<bool>()) {
    InputEvents::KeyDown(*key);
  } else {
    InputEvents::KeyUp(*key);
  }
}

[[maybe_unused]] const bool registered = [] {
  ScenarioRegistry::AddStep("key", KeyStep);
  return true;
}();

}  // namespace
}  // namespace gc
