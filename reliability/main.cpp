// soak_kill N [--seed S]: N kill trials on one saved-key file in a fresh temporary folder, each
// child killed at a random moment up to 40 ms after it starts (opening included), then the
// figures kill.trials, kill.lost (writes that returned but were not kept) and kill.damaged
// (trials whose file failed its checks). Exit 0 only when nothing was lost or damaged.
#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string_view>

#include "engine/core/Log.h"
#include "reliability/kill/KillTrial.h"

namespace {

bool ParseCount(std::string_view text, unsigned long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

void PrintFigure(const char* name, double value, const char* unit, const char* target) {
  std::printf("figure: %s = %g %s (target %s)\n", name, value, unit, target);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long trials = 0, seed = 1;
  bool usable = argc == 2 || (argc == 4 && std::string_view(argv[2]) == "--seed" && ParseCount(argv[3], seed));
  if (!usable || !ParseCount(argv[1], trials) || trials == 0) {
    std::cerr << "usage: soak_kill TRIALS [--seed N]\n";
    return 2;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "gangcity-kill-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "soak_kill: cannot make a temporary folder\n";
    return 1;
  }
  std::filesystem::path file = std::filesystem::path(pattern) / "prefs.db";
  gc::Debug::SetConsoleLevel(gc::LogType::Error);
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> killAfterUs(0, 40000);
  unsigned long lost = 0, damaged = 0, returned = 0;
  for (unsigned long trial = 1; trial <= trials; ++trial) {
    gc::soak::KillTrialResult result = gc::soak::RunKillTrial(file, std::chrono::microseconds(killAfterUs(random)));
    returned += result.writesReturned;
    lost += result.lost.size();
    damaged += result.damaged.empty() ? 0 : 1;
    for (const std::string& line : result.lost) std::cout << "trial " << trial << ": lost: " << line << '\n';
    for (const std::string& line : result.damaged) std::cout << "trial " << trial << ": damaged: " << line << '\n';
  }
  std::cout << trials << " trials on " << file.string() << ", " << returned << " writes returned before a kill\n";
  PrintFigure("kill.trials", static_cast<double>(trials), "trials", (">= " + std::to_string(trials)).c_str());
  PrintFigure("kill.lost", static_cast<double>(lost), "writes", "<= 0");
  PrintFigure("kill.damaged", static_cast<double>(damaged), "trials", "<= 0");
  if (lost == 0 && damaged == 0) std::filesystem::remove_all(pattern);
  return lost == 0 && damaged == 0 ? 0 : 1;
}
