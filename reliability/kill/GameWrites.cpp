#include "reliability/kill/GameWrites.h"

#include <unistd.h>

#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/session/CashBalance.h"
#include "game/session/MissionWinWrites.h"
#include "game/session/SavedKeys.h"
#include "reliability/kill/SaveJournal.h"

namespace gc::soak {
namespace {

constexpr int kLastLevel = 14;
constexpr int kGunPrice = 300;
constexpr int kFirstPricedGun = 2, kLastGun = 14;  // "Gun1" is always owned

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
  // The group in one report, then the one call that writes it, as the store and the results do.
  void Group(const std::vector<PrefIntWrite>& writes) const {
    WriteGroup group;
    for (const PrefIntWrite& w : writes) group.push_back({std::string(w.key), PrefType::Int, std::to_string(w.value)});
    Say(SaveJournal::BeginLines(group));
    Returned(PlayerPrefs::SetInts(writes));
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

// The store's purchase: paid and owned in one group. Once every gun is owned the guns are given
// back in one group (a fresh profile's store), so that purchases go on for the whole soak.
void BuyGun(const Reporter& report) {
  for (int gun = kFirstPricedGun; gun <= kLastGun; ++gun) {
    std::string key = SavedKeys::Gun(gun);
    if (PlayerPrefs::GetInt(key) == 1) continue;
    int32_t cash = CashBalance::Get();
    if (cash >= kGunPrice) report.Group({{SavedKeys::kCashReward, cash - kGunPrice}, {key, 1}});
    return;
  }
  std::vector<std::string> keys;
  for (int gun = kFirstPricedGun; gun <= kLastGun; ++gun) keys.push_back(SavedKeys::Gun(gun));
  std::vector<PrefIntWrite> giveBack;
  for (const std::string& key : keys) giveBack.push_back({key, 0});
  report.Group(giveBack);
}

// The results screen's win: unlock, completion and reward in one group; after the last level the
// player's choice to start again resets the progress in one group too.
void WinMission(const Reporter& report) {
  int level = PlayerPrefs::GetInt(SavedKeys::kLevelsDone);
  report.Group(MissionWinWrites::For(level, level == kLastLevel, 1000 + 100 * level));
  if (level == kLastLevel)
    report.Group({{SavedKeys::kLevelsDone, 0}, {SavedKeys::kGameCompleted, 0}, {SavedKeys::kCurrentLevel, 0}});
}

// The daily bonus: the streak, then a claim of the day's reward (cash or a gun).
void ClaimDailyBonus(const Reporter& report, long round) {
  SetInt(report, SavedKeys::kContinousDays, static_cast<int32_t>(round % 7));
  if (round % 2 == 0)
    AddCash(report, 1000);
  else
    SetInt(report, SavedKeys::Gun(13), 1);
}

}  // namespace

void WriteLikeTheGame(const std::filesystem::path& file, int reportFd) {
  Reporter report(reportFd);
  PlayerPrefs::slot().Use(PrefsStore::Open(file));
  for (long round = 0;; ++round) {
    for (int kill = 0; kill < 3; ++kill) AddCash(report, 25);
    BuyGun(report);
    WinMission(report);
    ClaimDailyBonus(report, round);
    std::string date = "2026-12-" + std::to_string(1 + round % 28) + "T10:00:00+00:00 #" + std::to_string(round);
    report.Begin({SavedKeys::kLastPlayedDate, PrefType::Text, date});
    report.Returned(PlayerPrefs::SetString(SavedKeys::kLastPlayedDate, date));
  }
}

}  // namespace gc::soak
