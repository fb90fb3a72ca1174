#include "reliability/kill/GameWrites.h"

#include <unistd.h>

#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/session/CashBalance.h"
#include "game/session/SavedKeys.h"
#include "reliability/kill/SaveJournal.h"

namespace gc::soak {
namespace {

constexpr int kLastLevel = 14;

class Reporter {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  // One write(2) a line: a pipe keeps lines this short whole, so a kill never splits one.
  void Say(std::string_view line) const {
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
  }
  void Begin(const PrefEntry& write) const { Say(SaveJournal::BeginLine(write)); }
  void Returned(bool written) const {
    if (!written) {
      Say("F " + PlayerPrefs::store().writeError() + "\n");
      _exit(3);
    }
    Say(SaveJournal::kReturnedLine);
  }

 private:
  int fd_;
};

void SetInt(const Reporter& report, const std::string& key, int32_t value) {
  report.Begin({key, PrefType::Int, std::to_string(value)});
  report.Returned(PlayerPrefs::SetInt(key, value));
}

// The cash writes go through the game's own balance, which saturates.
void AddCash(const Reporter& report, int32_t amount) {
  int32_t balance = CashBalance::SaturatingSum(CashBalance::Get(), amount);
  report.Begin({SavedKeys::kCashReward, PrefType::Int, std::to_string(balance)});
  CashBalance::Add(amount);
  report.Returned(!PlayerPrefs::slot().writeFailed());
}

void WinMission(const Reporter& report) {
  int level = PlayerPrefs::GetInt(SavedKeys::kLevelsDone);
  AddCash(report, 1000 + 100 * level);
  if (level < kLastLevel) {
    SetInt(report, SavedKeys::kLevelsDone, level + 1);
    return;
  }
  SetInt(report, SavedKeys::kGameCompleted, 1);
  for (const char* key : {SavedKeys::kLevelsDone, SavedKeys::kGameCompleted, SavedKeys::kCurrentLevel})
    SetInt(report, key, 0);
}

}  // namespace

void WriteLikeTheGame(const std::filesystem::path& file, int reportFd) {
  Reporter report(reportFd);
  PlayerPrefs::slot().Use(PrefsStore::Open(file));
  for (long round = 0;; ++round) {
    for (int kill = 0; kill < 3; ++kill) AddCash(report, 25);
    WinMission(report);
    std::string date = "2026-12-" + std::to_string(1 + round % 28) + "T10:00:00+00:00 #" + std::to_string(round);
    report.Begin({SavedKeys::kLastPlayedDate, PrefType::Text, date});
    report.Returned(PlayerPrefs::SetString(SavedKeys::kLastPlayedDate, date));
  }
}

}  // namespace gc::soak
