#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace gc::soak {

struct KillTrialResult {
  size_t writesReturned = 0;
  std::vector<std::string> lost;     // writes that returned but are not in the file
  std::vector<std::string> damaged;  // the file failed its checks, or was moved aside as damaged
};

// One kill trial on the saved-key file `file` (kept from trial to trial, as a player's is): a
// child writes to it as the game does and is killed with SIGKILL `killAfter` after it was
// started; then the file must pass SQLite's integrity check, open without being moved aside, hold
// only values that fit their type, and hold every write the child saw return.
KillTrialResult RunKillTrial(const std::filesystem::path& file, std::chrono::microseconds killAfter);

}  // namespace gc::soak
