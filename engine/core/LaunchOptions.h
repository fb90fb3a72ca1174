#pragma once
#include <optional>

namespace gc {

// What the command line asked of the game that game code reads (the level to start, for one).
struct LaunchOptions {
  std::optional<int> level;

  static LaunchOptions& current();
};

}  // namespace gc
