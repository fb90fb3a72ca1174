/*
 * Keeps the table of step and check handlers by kind, and gives those handlers shared ways to read
 * frame counts, find objects and components, and compare values. Registration fills the table
 * first; the runner then looks up each step's kind and calls the handler it gets. The Require
 * functions throw ScenarioError on bad input, while the Find functions return null and leave the
 * message to their caller.
 */
#include "engine/scenario/Scenario.h"

#include <cmath>

#include "engine/core/JsonNumber.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace gc {
namespace {
struct Registry {
  std::map<std::string, ScenarioRegistry::Step> steps;
  std::map<std::string, ScenarioRegistry::Check> checks;
};
// A local static is built on first use, so handlers can be added at any point in start-up,
// whatever the order of static initialisation.
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

// A kind added twice keeps the later handler.
void ScenarioRegistry::AddStep(const std::string& kind, Step step) { TheRegistry().steps[kind] = std::move(step); }
void ScenarioRegistry::AddCheck(const std::string& kind, Check check) { TheRegistry().checks[kind] = std::move(check); }

// The pointer aims into the map, where later additions do not move existing entries.
const ScenarioRegistry::Step* ScenarioRegistry::FindStep(const std::string& kind) {
  auto& s = TheRegistry().steps;
  auto it = s.find(kind);
  return it == s.end() ? nullptr : &it->second;
}

const ScenarioRegistry::Check* ScenarioRegistry::FindCheck(const std::string& kind) {
  auto& c = TheRegistry().checks;
  auto it = c.find(kind);
  return it == c.end() ? nullptr : &it->second;
}

// The map is ordered by key, so kinds come out sorted, not in order of registration.
std::vector<std::string> ScenarioRegistry::StepKinds() {
  std::vector<std::string> out;
  for (auto& [k, v] : TheRegistry().steps) out.push_back(k);
  return out;
}

std::vector<std::string> ScenarioRegistry::CheckKinds() {
  std::vector<std::string> out;
  for (auto& [k, v] : TheRegistry().checks) out.push_back(k);
  return out;
}

int RequireFrames(const Json& step, const char* key, int least, std::optional<int> byDefault) {
  // The default applies only to an absent key; a key that is present but malformed still throws.
  if (!step.contains(key) && byDefault) return *byDefault;
  if (!step.contains(key)) throw ScenarioError(std::string("needs \"") + key + "\", a number of frames");
  std::optional<int> frames = JsonNumberAs<int>(step[key]);
  if (!frames || *frames < least || *frames > kMaxStepFrames) {
    throw ScenarioError(std::string("\"") + key + "\" must be a whole number of frames from " + std::to_string(least) +
                        " to " + std::to_string(kMaxStepFrames) + ", not " + step[key].dump());
  }
  return *frames;
}

// Splits at the first slash: "/Canvas/Panel/Button" looks for a root named "Canvas", then
// "Panel/Button" below it. A single name matches at any depth.
GameObject* FindObjectAnywhere(const std::string& pathOrName) {
  std::string path = pathOrName;
  if (!path.empty() && path[0] == '/') path = path.substr(1);
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  GameObject* found = nullptr;
  World::current().ForEachLiveObject([&](GameObject* go) {
    // The first match wins. A root of the right name that lacks the rest of the path leaves found
    // null, so another root of that name is still tried.
    if (found || go->name() != first) return;
    if (slash != std::string::npos && go->parentObject()) return;  // a path starts at a root
    if (rest.empty()) {
      found = go;
    } else if (Transform* t = go->transform()->Find(rest)) {
      found = t->gameObject();
    }
  });
  return found;
}

GameObject* ScenarioContext::RequireObject(const Json& step, const char* key) const {
  if (!step.contains(key) || !step[key].is_string()) throw ScenarioError(std::string("needs an \"") + key + "\" path");
  std::string path = step[key].get<std::string>();
  GameObject* go = FindObjectAnywhere(path);
  if (!go) throw ScenarioError("no object \"" + path + "\"");
  return go;
}

Component* ScenarioContext::RequireComponent(const Json& step, const std::string& field) const {
  GameObject* go = RequireObject(step);
  std::string wanted = step.value("component", std::string());
  for (const auto& c : go->components()) {
    const TypeInfo* type = TypeRegistry::Of(c.get());
    if (!type) continue;
    // A "component" in the step decides by type name alone; the field is used only when none is
    // named.
    if (!wanted.empty() ? type->name == wanted : type->FindField(field) != nullptr) return c.get();
  }
  if (!wanted.empty()) throw ScenarioError("\"" + go->path() + "\" has no component " + wanted);
  throw ScenarioError("no component of \"" + go->path() + "\" has a field \"" + field + "\"");
}

bool JsonMatches(const Json& got, const Json& expected, double tolerance) {
  if (got.is_number() && expected.is_number())
    return std::fabs(got.get<double>() - expected.get<double>()) <= tolerance + 1e-9;
  // Arrays match element by element, so the tolerance reaches nested numbers: [1, [2]] fits [1.05,
  // [2]] within 0.1.
  if (got.is_array() && expected.is_array()) {
    if (got.size() != expected.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
      if (!JsonMatches(got[i], expected[i], tolerance)) return false;
    return true;
  }
  // Everything else, objects included, needs exact equality, and the tolerance does not apply
  // inside objects.
  return got == expected;
}

}  // namespace gc
