// The scenario steps that work the keyboard and the pads:
//   {"do": "key", "key": "Space", "down": true}
//   {"do": "pad", "button": "A", "down": true, "pad": 0}
//   {"do": "padaxis", "axis": "RightTrigger", "value": 0.8, "pad": 0}
//   {"do": "padconnect", "connected": true, "name": "Test Pad", "pad": 0}
// A pad's buttons and axes need it connected first, as a real pad is.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputRegistration.h"
#include "engine/scenario/Scenario.h"

namespace gc {
namespace {

// A step without "down" is a press. Only a real boolean is accepted, so "down": 1 stops the
// scenario with an error.
bool DownFlag(const Json& step) {
  const Json down = step.value("down", Json(true));
  if (!down.is_boolean()) throw ScenarioError("\"down\" must be true or false");
  return down.get<bool>();
}

// A missing field and one of the wrong type give the same message, and the example tells the
// scenario's writer what to put there.
std::string Text(const Json& step, const char* key, const char* example) {
  if (!step.contains(key) || !step[key].is_string())
    throw ScenarioError(std::string("needs \"") + key + "\", " + example);
  return step[key].get<std::string>();
}

int PadNumber(const Json& step) {
  const Json pad = step.value("pad", Json(0));
  // Compared as long long before narrowing: 4294967296 cast straight to a 32-bit int would become
  // 0 and quietly work the first pad.
  if (!pad.is_number_integer() || pad.get<long long>() < 0 || pad.get<long long>() >= kMaxGamepads)
    throw ScenarioError("\"pad\" must be a whole number from 0 to " + std::to_string(kMaxGamepads - 1));
  return static_cast<int>(pad.get<long long>());
}

// Needed because InputDevices marks a pad connected on any button press or axis write. Without
// this check, a step for a pad that was never plugged in would connect it without a log line.
int ConnectedPad(const Json& step) {
  int pad = PadNumber(step);
  if (!Input::IsGamepadConnected(pad))
    throw ScenarioError("pad " + std::to_string(pad) + " is not connected (a \"padconnect\" step plugs it in)");
  return pad;
}

void KeyStep(const Json& step, ScenarioContext&) {
  std::string name = Text(step, "key", "a key name such as \"Space\"");
  std::optional<KeyCode> key = ParseKeyCode(name);
  // None is refused too, since InputEvents::KeyDown ignores it and the step would seem to work
  // while doing nothing.
  if (!key || *key == KeyCode::None) throw ScenarioError("no key is named \"" + name + "\"");
  if (DownFlag(step)) {
    InputEvents::KeyDown(*key);
  } else {
    InputEvents::KeyUp(*key);
  }
}

// Checks the button name first, then the pad, then "down", and feeds the event only when all three
// hold, so a refused step changes no input.
void PadStep(const Json& step, ScenarioContext&) {
  std::string name = Text(step, "button", "a pad button such as \"A\" or \"DPadUp\"");
  std::optional<GamepadButton> button = ParseGamepadButton(name);
  if (!button || *button == GamepadButton::Count) throw ScenarioError("no pad button is named \"" + name + "\"");
  int pad = ConnectedPad(step);
  if (DownFlag(step)) {
    InputEvents::GamepadButtonDown(pad, *button);
  } else {
    InputEvents::GamepadButtonUp(pad, *button);
  }
}

void PadAxisStep(const Json& step, ScenarioContext&) {
  std::string name = Text(step, "axis", "a pad axis such as \"LeftY\" or \"RightTrigger\"");
  std::optional<GamepadAxis> axis = ParseGamepadAxis(name);
  if (!axis || *axis == GamepadAxis::Count) throw ScenarioError("no pad axis is named \"" + name + "\"");
  if (!step.contains("value") || !step["value"].is_number()) throw ScenarioError("needs \"value\", a number");
  double value = step["value"].get<double>();
  bool trigger = *axis == GamepadAxis::LeftTrigger || *axis == GamepadAxis::RightTrigger;
  double low = trigger ? 0.0 : -1.0;
  // GamepadState would clamp 1.5 to 1 without a word. Refusing it here shows the mistake to the
  // scenario's writer, as with -0.5 on a trigger, whose range starts at 0.
  if (!std::isfinite(value) || value < low || value > 1.0)
    throw ScenarioError("\"value\" of " + name + " must lie in " + (trigger ? "0..1" : "-1..1"));
  // The value is checked as a double and narrowed only now. A pad that is not connected still
  // throws before the event is sent, because the arguments are evaluated before the call.
  InputEvents::GamepadAxisMoved(ConnectedPad(step), *axis, static_cast<float>(value));
}

// Uses PadNumber, not ConnectedPad, because the pad to plug in is normally not connected yet.
// Pulling out a pad that is not there passes without an error or a log line.
void PadConnectStep(const Json& step, ScenarioContext&) {
  int pad = PadNumber(step);
  const Json connected = step.value("connected", Json(true));
  if (!connected.is_boolean()) throw ScenarioError("\"connected\" must be true or false");
  if (connected.get<bool>()) {
    // The last argument is the mapping text, which InputEvents only puts in the log line.
    InputEvents::GamepadConnected(pad, step.value("name", std::string("Scenario Pad")), "scenario");
  } else {
    InputEvents::GamepadDisconnected(pad);
  }
}

}  // namespace

// Each name is the "do" value that selects the function. The steps feed InputEvents, so their
// effect on buttons and axes shows from the next frame.
void RegisterInputScenarioSteps() {
  ScenarioRegistry::AddStep("key", KeyStep);
  ScenarioRegistry::AddStep("pad", PadStep);
  ScenarioRegistry::AddStep("padaxis", PadAxisStep);
  ScenarioRegistry::AddStep("padconnect", PadConnectStep);
}

}  // namespace gc
