/*
 * Runs the given files in turn and sums their reports, so one failed check anywhere makes the exit
 * code 1.
 */
#include "app/ScenarioCommand.h"

#include <iostream>

#include "engine/core/Log.h"
#include "engine/scenario/ScenarioRunner.h"

namespace gc::app {

int RunScenarioCommand(const CommandLine& cl) {
  // Keeps lesser log messages from mixing with the report.
  Debug::SetConsoleLevel(LogType::Error);
  ScenarioReport total;
  for (const std::string& file : cl.scenarioFiles) total.Add(ScenarioRunner::RunFile(file));
  for (const ScenarioFailure& f : total.failures) std::cout << f.ToText() << '\n';
  std::cout << total.passed << " passed, " << total.failed << " failed\n";
  return total.failed == 0 ? 0 : 1;
}

}  // namespace gc::app
