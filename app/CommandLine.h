#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gc::app {

// Everything `gangcity` can be asked to do.
struct CommandLine {
  enum class Mode { Play, Scenario, Prefs };
  Mode mode = Mode::Play;

  bool headless = false;
  std::string scene;
  std::optional<int> level;
  std::optional<double> seconds;
  std::optional<int> frames;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string contentDir;
  std::string screenshot;

  std::vector<std::string> scenarioFiles;
  std::string prefsAction;  // list, get, set
  std::string prefsKey;
  std::string prefsValue;
  bool nativeStore = false;  // prefs command on the native plug-in's store

  // Parses argv. Returns an exit code when the program should stop now (0 after --help,
  // 2 after bad arguments, with the usage printed), or nothing to go on.
  std::optional<int> Parse(int argc, char** argv);
};

}  // namespace gc::app
