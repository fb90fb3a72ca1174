// Scenario steps for the interface: clicking a widget as a player would, reading a label.
#include "engine/scenario/Scenario.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"

namespace gc::ui {
namespace {

// { "do": "click", "object": "Canvas/Pause/Resume" } clicks under the event system's rules and
// fails when the click is ignored; with "ignored": true it fails when the click goes through.
void ClickStep(const Json& step, ScenarioContext& ctx) {
  GameObject* go = ctx.RequireObject(step);
  bool expectIgnored = step.value("ignored", false);
  std::string why;
  bool clicked = EventSystem::current().Click(go, &why);
  if (clicked && expectIgnored) throw ScenarioError("the click on \"" + go->path() + "\" went through");
  if (!clicked && !expectIgnored) throw ScenarioError("the click was ignored: " + why);
}

// { "check": "text", "object": "Canvas/Cash", "equals": "300" } or "contains": "EARNED". The
// object's own Text, else the first one below it (a button's caption).
CheckResult TextCheck(const Json& check, ScenarioContext& ctx) {
  GameObject* go = ctx.RequireObject(check);
  Text* text = go->GetComponent<Text>();
  if (!text) {
    auto below = go->GetComponentsInChildren<Text>(true);
    if (!below.empty()) text = below.front();
  }
  if (!text) throw ScenarioError("\"" + go->path() + "\" has no Text on it or below it");
  const std::string& got = text->text();
  if (check.contains("equals")) {
    std::string expected = check["equals"].get<std::string>();
    return {got == expected, Json(expected).dump(), Json(got).dump()};
  }
  if (!check.contains("contains")) throw ScenarioError("needs \"equals\" or \"contains\"");
  std::string fragment = check["contains"].get<std::string>();
  return {got.find(fragment) != std::string::npos, "a text containing " + Json(fragment).dump(), Json(got).dump()};
}

}  // namespace

void RegisterUiScenarioSteps() {
  ScenarioRegistry::AddStep("click", ClickStep);
  ScenarioRegistry::AddCheck("text", TextCheck);
}

}  // namespace gc::ui
