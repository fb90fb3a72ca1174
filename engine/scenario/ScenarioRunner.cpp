/*
 * Runs one scenario from header to last step and gathers the results in a report. Run checks the
 * header, resets the platform state shared by the whole process, builds a context with its own
 * world, seeds saved keys, loads the scene, and then hands each step to its registered handler.
 * Trouble before the first step ends the scenario with one failure numbered 0. Trouble in a step
 * is recorded under that step's number, and the next step still runs.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <filesystem>
#include <memory>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativePrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/SceneManager.h"

namespace gc {
namespace {

constexpr const char* kDefaultClock = "2026-06-01T12:00:00";

class RunContext : public ScenarioContext {
 public:
  // The callbacks capture this, so the object has to stay where it was built until the destructor
  // unsubscribes them.
  RunContext() {
    // Scenarios share built navigation meshes through the temporary folder, never the data folder.
    NavMeshSurface::Of().SetCacheFolder(std::filesystem::temp_directory_path() / "gangcity-navcache");
    logId_ = Debug::Subscribe([this](const std::string& m, const std::string&, LogType) { lines_.push_back(m); });
    pauseId_ = Application::SubscribePause([this](bool p) { world_.BroadcastApplicationPause(p); });
    focusId_ = Application::SubscribeFocus([this](bool f) { world_.BroadcastApplicationFocus(f); });
  }
  // Unsubscribes before the members are destroyed. Otherwise a message logged while world_ is torn
  // down would be pushed into lines_, which is already gone by then, as members die in reverse
  // order.
  ~RunContext() override {
    Application::UnsubscribePause(pauseId_);
    Application::UnsubscribeFocus(focusId_);
    Debug::Unsubscribe(logId_);
  }
  // Each frame is a fixed 1/60 second, which is the rate the "advance" step uses to turn seconds
  // into frames.
  void AdvanceFrames(int frames) override { PlayerLoop::RunFrames(world_, frames, 1.0 / 60.0); }
  const std::vector<std::string>& logLines() const override { return lines_; }
  World& world() { return world_; }

 private:
  World world_;
  std::vector<std::string> lines_;
  int logId_ = 0, pauseId_ = 0, focusId_ = 0;
};

// The header's own values, checked before anything runs: a level the game does not have, or a
// step list that is not one, fails this scenario by name rather than passing or stopping the rest.
void CheckHeader(const Json& scenario) {
  if (!scenario.is_object())
    throw ScenarioError("a scenario is an object of header keys and \"steps\", not " + scenario.dump());
  if (scenario.contains("level")) {
    std::optional<int> level = JsonNumberAs<int>(scenario["level"]);
    // Levels count from 0, so kLevelCount itself is already out of range.
    if (!level || *level < 0 || *level >= LaunchOptions::kLevelCount) {
      throw ScenarioError("\"level\" must be a whole number from 0 to " +
                          std::to_string(LaunchOptions::kLevelCount - 1) + ", not " + scenario["level"].dump());
    }
  }
  // Run relies on this test: ResetPlatform later dereferences the converted seed without looking
  // again.
  if (scenario.contains("seed") && !JsonNumberAs<uint64_t>(scenario["seed"]))
    throw ScenarioError("\"seed\" must be a whole number from 0 to 18446744073709551615, not " +
                        scenario["seed"].dump());
  if (scenario.contains("prefs") && !scenario["prefs"].is_object())
    throw ScenarioError("\"prefs\" must be an object of saved keys, not " + scenario["prefs"].dump());
  // A scenario without steps is valid; it does its set-up and reports nothing passed or failed.
  if (!scenario.contains("steps")) return;
  const Json& steps = scenario["steps"];
  if (!steps.is_array()) throw ScenarioError("\"steps\" must be a list of steps, not " + steps.dump());
  // Each step must be an object before any runs, since the run loop looks up keys in it. Numbers
  // in messages start at 1, so index 0 is "step 1".
  for (size_t i = 0; i < steps.size(); ++i)
    if (!steps[i].is_object())
      throw ScenarioError("step " + std::to_string(i + 1) + " must be an object, not " + steps[i].dump());
}

// Clears state that would otherwise carry over from the scenario before. It runs after
// CheckHeader, whose tests it depends on, and before the world exists, so the world starts with
// the chosen clock, seed and level.
void ResetPlatform(const Json& scenario) {
  Application::Reset();
  Application::SetHeadless(true);
  Analytics::Reset();
  NativeBridge::Reset();
  // Both stores are replaced by new ones in memory, so a scenario neither sees nor changes keys
  // saved on the machine.
  PlayerPrefs::slot().Use(PrefsStore::InMemory());
  NativePrefs::slot().Use(PrefsStore::InMemory());
  auto clock = WallClock::ParseDateTime(scenario.value("clock", std::string(kDefaultClock)));
  if (!clock) throw ScenarioError("\"clock\" is not a date and time like " + std::string(kDefaultClock));
  WallClock::Set(*clock);
  // Without a "seed" the generator starts from 1, so runs repeat the same random sequence.
  Random::InitState(scenario.contains("seed") ? *JsonNumberAs<uint64_t>(scenario["seed"]) : 1u);
  // Assigned even when the header has no level, which clears the level of an earlier scenario.
  LaunchOptions::current().level = scenario.contains("level") ? JsonNumberAs<int>(scenario["level"]) : std::nullopt;
  LaunchOptions::current().straightToMission = LaunchOptions::current().level.has_value();
}

// Writes to the game's store only; the native store starts without keys from the header.
void SeedPrefs(const Json& scenario) {
  if (!scenario.contains("prefs")) return;
  for (auto it = scenario["prefs"].begin(); it != scenario["prefs"].end(); ++it) {
    // The integer test comes first, so 1.5 and true are refused. So is 3000000000: it is an
    // integer but does not fit in 32 bits, and not being a text either, it ends in the error.
    std::optional<int32_t> number = it.value().is_number_integer() ? JsonNumberAs<int32_t>(it.value()) : std::nullopt;
    if (number)
      PlayerPrefs::SetInt(it.key(), *number);
    else if (it.value().is_string())
      PlayerPrefs::SetString(it.key(), it.value().get<std::string>());
    else
      throw ScenarioError("saved key \"" + it.key() + "\" must be a 32-bit integer or a text, not " +
                          it.value().dump());
  }
}

}  // namespace

std::string ScenarioFailure::ToText() const {
  return file + ": step " + std::to_string(step) + " (" + kind + "): expected " + expected + ", got " + got;
}

// Adds the other report's counts and appends its failures after those already here, keeping their
// order.
void ScenarioReport::Add(const ScenarioReport& other) {
  passed += other.passed;
  failed += other.failed;
  failures.insert(failures.end(), other.failures.begin(), other.failures.end());
}

// A file that cannot be read or parsed becomes a report with one failure at step 0, so a caller
// going through several files can carry on.
ScenarioReport ScenarioRunner::RunFile(const std::string& path) {
  Json scenario;
  try {
    scenario = ReadJsonFile(path);
  } catch (const std::exception& e) {
    ScenarioReport report;
    report.failed = 1;
    report.failures.push_back({path, 0, "file", "a scenario file", e.what()});
    return report;
  }
  return Run(scenario, path);
}

ScenarioReport ScenarioRunner::Run(const Json& scenario, const std::string& fileName) {
  ScenarioReport report;
  auto fail = [&](int step, const std::string& kind, const std::string& expected, const std::string& got) {
    ++report.failed;
    report.failures.push_back({fileName, step, kind, expected, got});
  };
  try {
    CheckHeader(scenario);
    ResetPlatform(scenario);
  } catch (const std::exception& e) {
    fail(0, "set-up", "a valid scenario header", e.what());
    return report;
  }
  // Built only after the reset, and destroyed on each return below, which ends its subscriptions
  // and its world.
  RunContext ctx;
  try {
    // Keys go in before the scene loads, so code that wakes with the scene already finds them.
    SeedPrefs(scenario);
    if (scenario.contains("scene") && !SceneManager::LoadSceneNow(scenario["scene"].get<std::string>()))
      throw ScenarioError("scene \"" + scenario["scene"].get<std::string>() + "\" could not be loaded");
  } catch (const std::exception& e) {
    fail(0, "set-up", "the scenario's scene and saved keys", e.what());
    return report;
  }
  // value() returns a copy, which this reference keeps alive to the end of the function.
  const Json& steps = scenario.value("steps", Json::array());
  for (size_t i = 0; i < steps.size(); ++i) {
    const Json& step = steps[i];
    int number = static_cast<int>(i + 1);
    // A step with both "check" and "do" is treated as a check.
    bool isCheck = step.contains("check");
    // Declared outside the try so that the handler below can name the kind. It stays empty if
    // reading the kind itself fails, and is then reported as "?".
    std::string kind;
    try {
      const Json& named = step.value(isCheck ? "check" : "do", Json(""));
      if (!named.is_string()) throw ScenarioError("the step's kind must be a text, not " + named.dump());
      kind = named.get<std::string>();
      if (isCheck) {
        const auto* check = ScenarioRegistry::FindCheck(kind);
        if (!check) throw ScenarioError("unknown check kind \"" + kind + "\"");
        // Only checks add to passed. A plain step that succeeds leaves no trace in the report, and
        // one that throws counts as a failure.
        CheckResult result = (*check)(step, ctx);
        if (result.passed)
          ++report.passed;
        else
          fail(number, kind, result.expected, result.got);
      } else {
        const auto* run = ScenarioRegistry::FindStep(kind);
        if (!run) throw ScenarioError("unknown step kind \"" + kind + "\"");
        (*run)(step, ctx);
      }
    } catch (const std::exception& e) {
      fail(number, kind.empty() ? "?" : kind, isCheck ? "a check that can run" : "a step that can run", e.what());
    }
  }
  return report;
}

}  // namespace gc
