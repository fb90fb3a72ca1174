#pragma once
#include <string>
#include <vector>

#include "engine/scenario/Scenario.h"

namespace gc {

struct ScenarioFailure {
  std::string file;
  int step = 0;  // 1-based
  std::string kind;
  std::string expected;
  std::string got;
  std::string ToText() const;
};

struct ScenarioReport {
  int passed = 0;
  int failed = 0;
  std::vector<ScenarioFailure> failures;
  void Add(const ScenarioReport& other);
};

// Runs scenario files headless, each in a fresh world with saved keys in memory, a fixed random
// seed and a set wall clock (docs/scenarios.md).
class ScenarioRunner {
 public:
  static ScenarioReport RunFile(const std::string& path);
  static ScenarioReport Run(const Json& scenario, const std::string& fileName);
};

}  // namespace gc
