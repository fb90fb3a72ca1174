// Scenario steps that work the on-screen controls by name:
//   {"do": "press", "button": "Punch", "frames": 1}   down, the frames, then up
//   {"do": "hold", "button": "FireBullet"}            down until a release
//   {"do": "release", "button": "FireBullet"}
//   {"do": "axis", "name": "VerticalJoystick", "value": 1}
// A name no control of the scene (and no device binding) declares is refused, so a misspelt
// button fails the scenario instead of pressing nothing.
#include "engine/input/Input.h"
#include "engine/scenario/Scenario.h"
#include "kits/touchinput/VirtualInput.h"
#include "kits/touchinput/TouchInputRegistration.h"

namespace gc {
namespace {

std::string RequireName(const Json& step, const char* key) {
  if (!step.contains(key) || !step[key].is_string()) throw ScenarioError(std::string("needs \"") + key + "\", a name");
  return step[key].get<std::string>();
}

std::string RequireButton(const Json& step) {
  std::string name = RequireName(step, "button");
  if (!VirtualInput::ButtonExists(name) && !Input::HasButton(name)) {
    throw ScenarioError("no on-screen or input button is named \"" + name + "\"");
  }
  return name;
}

void AdvanceIfAsked(const Json& step, ScenarioContext& ctx, int byDefault) {
  if (int frames = RequireFrames(step, "frames", 0, byDefault); frames > 0) ctx.AdvanceFrames(frames);
}

void Press(const Json& step, ScenarioContext& ctx) {
  std::string name = RequireButton(step);
  VirtualInput::SetButtonDown(name);
  AdvanceIfAsked(step, ctx, 1);
  VirtualInput::SetButtonUp(name);
}

void Hold(const Json& step, ScenarioContext& ctx) {
  VirtualInput::SetButtonDown(RequireButton(step));
  AdvanceIfAsked(step, ctx, 0);
}

void Release(const Json& step, ScenarioContext& ctx) {
  VirtualInput::SetButtonUp(RequireButton(step));
  AdvanceIfAsked(step, ctx, 0);
}

void Axis(const Json& step, ScenarioContext&) {
  std::string name = RequireName(step, "name");
  if (!Input::HasAxis(name)) throw ScenarioError("no on-screen or input axis is named \"" + name + "\"");
  if (!step.contains("value") || !step["value"].is_number()) throw ScenarioError("needs \"value\", a number");
  VirtualInput::SetAxis(name, step["value"].get<float>());
}

}  // namespace

void RegisterControlScenarioSteps() {
  ScenarioRegistry::AddStep("press", Press);
  ScenarioRegistry::AddStep("hold", Hold);
  ScenarioRegistry::AddStep("release", Release);
  ScenarioRegistry::AddStep("axis", Axis);
}

}  // namespace gc
