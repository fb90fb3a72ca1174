#pragma once
#include <optional>

namespace gc {

// What the command line asked of the game that game code reads (the level to start, for one).
struct LaunchOptions {
  // The missions --level and a scenario's "level" may name: 0 to kLevelCount - 1.
  static constexpr int kLevelCount = 15;
  std::optional<int> level;
  // Set with `level` and kept for the run: a start straight into a mission skips the opening
  // cut-scene, now and on every restart.
  bool straightToMission = false;

  static LaunchOptions& current();
};

}  // namespace gc
