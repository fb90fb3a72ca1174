#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace gc {

using Json = nlohmann::json;

// A step that cannot run (unknown object, bad argument); reported as a failed check.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CheckResult {
  bool passed = false;
  std::string expected;
  std::string got;
};

// What a step or check handler can reach while a scenario runs.
class ScenarioContext {
 public:
  virtual ~ScenarioContext() = default;
  virtual void AdvanceFrames(int frames) = 0;
  virtual const std::vector<std::string>& logLines() const = 0;
  // Finds an object by path ("Canvas/Panel/Button") or name, active or not; throws ScenarioError.
  GameObject* RequireObject(const Json& step, const char* key = "object") const;
  // The component named by the step's "component" (or the first with the field), throws.
  Component* RequireComponent(const Json& step, const std::string& field) const;
};

// Steps and checks by kind. Modules add their own from their registration functions (virtual
// buttons, UI clicks).
class ScenarioRegistry {
 public:
  using Step = std::function<void(const Json& step, ScenarioContext& ctx)>;
  using Check = std::function<CheckResult(const Json& check, ScenarioContext& ctx)>;

  static void AddStep(const std::string& kind, Step step);
  static void AddCheck(const std::string& kind, Check check);
  static const Step* FindStep(const std::string& kind);
  static const Check* FindCheck(const std::string& kind);
  static std::vector<std::string> StepKinds();
  static std::vector<std::string> CheckKinds();
};

// The most frames one step may run: an hour of game time at 60 frames a second.
constexpr int kMaxStepFrames = 60 * 60 * 60;

// A step's frame count under `key`: a whole number from `least` to kMaxStepFrames, or `byDefault`
// when the key is absent and a default is given. Anything else throws ScenarioError naming the
// key and the value, so -5 or 2^63-1 frames fail the step instead of wrapping round.
int RequireFrames(const Json& step, const char* key, int least, std::optional<int> byDefault = std::nullopt);

// Finds an object of the live world by path or name, inactive ones included.
GameObject* FindObjectAnywhere(const std::string& pathOrName);

// Compares a JSON value with an expected one (numbers within `tolerance`).
bool JsonMatches(const Json& got, const Json& expected, double tolerance);

}  // namespace gc
