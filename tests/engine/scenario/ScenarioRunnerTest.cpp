/*
 * Runs small JSON scenarios through ScenarioRunner and inspects the reports. Steps act on a Till,
 * a script whose method and field are reached by their reflected names, and whose payments also
 * land in the saved keys, so a check can look at either place. The fixture registers the types and
 * the step that creates a Till before a test runs anything. The later tests feed broken files and
 * values and require a failure that names its place, with the remaining steps still run where the
 * step list itself is sound.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scenario/ScenarioRegistration.h"
#include "engine/scenario/ScenarioRunner.h"

using namespace gc;

namespace {
// A component a scenario can drive: a reflected method that saves a key, and a field.
class Till : public Script {
 public:
  int total = 0;
  void Pay(int amount) {
    total += amount;
    // Saves the running total, not the single amount, so the key and the field agree after each
    // payment.
    PlayerPrefs::SetInt("CashReward", total);
  }
};
}  // namespace

// Scenarios find the members by these strings, so renaming one here breaks the JSON below without
// a compile error.
GC_REFLECT(Till, Script) { type.Field("total", &Till::total).Method("Pay", &Till::Pay); }

namespace {

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  ScenarioRunnerTest() {
    RegisterScenarioTypes();
    GcRegister_Till();
    // The scenario's objects come from a scene; this test builds its own through a step.
    ScenarioRegistry::AddStep("make-till",
                              [](const Json&, ScenarioContext&) { GameObject::Create("Till")->AddComponent<Till>(); });
  }
};

// Wraps a bare step list in the object the runner expects, without level, seed or prefs in the
// header.
Json Scenario(Json steps) { return Json{{"steps", std::move(steps)}}; }

}  // namespace

TEST_F(ScenarioRunnerTest, PassingScenarioCountsItsChecks) {
  auto report = ScenarioRunner::Run(Scenario(Json::parse(R"([
    {"do": "make-till"},
    {"do": "call", "object": "Till", "method": "Pay", "arg": 120},
    {"do": "advance", "frames": 3},
    {"check": "pref", "key": "CashReward", "equals": 120},
    {"check": "field", "object": "Till", "field": "total", "equals": 120},
    {"do": "set", "object": "Till", "component": "Till", "field": "total", "value": 5},
    {"check": "field", "object": "Till", "field": "total", "equals": 5}
  ])")),
                                    "till.json");
  EXPECT_EQ(report.failed, 0) << (report.failures.empty() ? "" : report.failures[0].ToText());
  // Only checks count as passed: of the seven steps here, four are actions and add nothing.
  EXPECT_EQ(report.passed, 3);
}

TEST_F(ScenarioRunnerTest, FailuresNameFileStepExpectedAndGot) {
  auto report = ScenarioRunner::Run(Scenario(Json::parse(R"([
    {"do": "make-till"},
    {"do": "call", "object": "Till", "method": "Pay", "arg": 10},
    {"check": "pref", "key": "CashReward", "equals": 99},
    {"do": "call", "object": "Nobody", "method": "Pay", "arg": 1},
    {"check": "no-such-check"}
  ])")),
                                    "till.json");
  ASSERT_EQ(report.failed, 3);
  // Steps are numbered from 1 and actions count too, so the first check is step 3. The run goes on
  // after it, which is how steps 4 and 5 come to be reported as well.
  EXPECT_EQ(report.failures[0].ToText(), "till.json: step 3 (pref): expected 99, got 10");
  EXPECT_NE(report.failures[1].ToText().find("step 4 (call)"), std::string::npos);
  EXPECT_NE(report.failures[1].got.find("no object \"Nobody\""), std::string::npos);
  EXPECT_NE(report.failures[2].got.find("unknown check kind"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, EachFileStartsWithFreshSavedKeys) {
  auto first = ScenarioRunner::Run(Json::parse(R"({"prefs": {"CashReward": 7}, "steps": [
    {"check": "pref", "key": "CashReward", "equals": 7}]})"),
                                   "a.json");
  // This scenario must run second and has no prefs of its own: it reads 0 only if the 7 saved by
  // the first one has been cleared.
  auto second = ScenarioRunner::Run(Scenario(Json::parse(R"([
    {"check": "pref", "key": "CashReward", "equals": 0}])")),
                                    "b.json");
  EXPECT_EQ(first.failed + second.failed, 0);
}

TEST_F(ScenarioRunnerTest, ADeeplyNestedFileFailsNamingItselfInsteadOfCrashing) {
  // The process id keeps test processes that run at the same time from sharing the file.
  auto path = std::filesystem::temp_directory_path() / ("gc_deep_scenario_" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // RunFile opens the path.
  std::ofstream(path) << R"({"steps": [)" << std::string(30000, '[') << std::string(30000, ']') << "]}";
  ScenarioReport report = ScenarioRunner::RunFile(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(report.passed, 0);
  ASSERT_EQ(report.failed, 1);
  EXPECT_EQ(report.failures[0].file, path.string());
  EXPECT_NE(report.failures[0].got.find("nest deeper than 256 levels"), std::string::npos) << report.failures[0].got;
}

TEST_F(ScenarioRunnerTest, BadValuesFailTheirStepOrHeaderByNameAndTheRestStillRuns) {
  struct Case {
    const char* scenario;
    int step;  // 0: the header
    const char* got;
  };
  const Case cases[] = {
      {R"({"steps": [{"do": "advance", "frames": -5}]})", 1, "from 1 to 216000, not -5"},
      {R"({"steps": [{"do": "advance", "frames": 9223372036854775807}]})", 1, "not 9223372036854775807"},
      {R"({"steps": [{"do": "advance", "frames": 2.5}]})", 1, "whole number of frames"},
      {R"({"steps": [{"do": "advance", "seconds": -1}]})", 1, "\"seconds\" must be a number above 0"},
      {R"({"steps": [{"do": "advance", "seconds": 1e300}]})", 1, "at most 3600"},
      {R"({"steps": [{"do": 5}]})", 1, "kind must be a text"},
      {R"({"level": 99, "steps": []})", 0, "\"level\" must be a whole number from 0 to 14, not 99"},
      {R"({"level": -1, "steps": []})", 0, "not -1"},
      {R"({"level": "3", "steps": []})", 0, "\"level\""},
      {R"({"seed": -1, "steps": []})", 0, "\"seed\""},
      {R"({"prefs": {"CashReward": 99999999999}, "steps": []})", 0, "\"CashReward\" must be a 32-bit integer"},
      {R"({"steps": 7})", 0, "\"steps\" must be a list of steps, not 7"},
      {R"({"steps": [{"check": "quit", "equals": false}, 7]})", 0, "step 2 must be an object, not 7"},
      {R"([1, 2])", 0, "a scenario is an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    Json scenario = Json::parse(c.scenario);
    // The object test must come first, because looking up a key in a JSON list throws. Header
    // cases get no extra step, since a refused header runs no steps.
    if (scenario.is_object() && scenario["steps"].is_array() && c.step > 0)
      scenario["steps"].push_back(Json::parse(R"({"check": "quit", "equals": false})"));
    ScenarioReport report = ScenarioRunner::Run(scenario, "bad.json");
    // Must stop the test on a mismatch, as the lines below read failures[0].
    ASSERT_EQ(report.failed, 1);
    EXPECT_EQ(report.failures[0].file, "bad.json");
    EXPECT_EQ(report.failures[0].step, c.step);
    EXPECT_NE(report.failures[0].got.find(c.got), std::string::npos) << report.failures[0].ToText();
    // Step 0 also covers a list with a bad entry: in [check, 7] the sound first check does not run
    // either, so nothing passes.
    EXPECT_EQ(report.passed, c.step > 0 ? 1 : 0);  // a bad step fails alone; the later check runs
  }
}
