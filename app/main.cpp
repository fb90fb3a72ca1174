#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "app/ScenarioCommand.h"

int main(int argc, char** argv) {
  gc::app::CommandLine cl;
  if (auto exitCode = cl.Parse(argc, argv)) return *exitCode;
  try {
    switch (cl.mode) {
      case gc::app::CommandLine::Mode::Play: return gc::app::RunPlayCommand(cl);
      case gc::app::CommandLine::Mode::Scenario: return gc::app::RunScenarioCommand(cl);
      case gc::app::CommandLine::Mode::Prefs: return gc::app::RunPrefsCommand(cl);
    }
  } catch (const std::exception& e) {
    std::cerr << "gangcity: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
