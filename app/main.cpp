#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameModules.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "app/ScenarioCommand.h"
#include "engine/core/Assets.h"
#include "engine/platform/DataFolder.h"

namespace {

// The folders the command line names hold for every subcommand alike, so none of them can write
// into the player's own data folder when another one was asked for.
void UseFolders(const gc::app::CommandLine& cl) {
  if (!cl.dataDir.empty()) gc::DataFolder::Set(cl.dataDir);
  if (!cl.contentDir.empty()) gc::Content::SetRoot(cl.contentDir);
}

}  // namespace

int main(int argc, char** argv) {
  gc::app::RegisterGameModules();
  gc::app::CommandLine cl;
  if (auto exitCode = cl.Parse(argc, argv)) return *exitCode;
  try {
    UseFolders(cl);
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
