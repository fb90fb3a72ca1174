/*
 * Rewards a player for returning on consecutive days. Start and each resume run CheckDailyBonus,
 * which counts the whole days since the saved visit and, unless that is 0, stores a new visit and
 * streak; pausing and quitting only save the time. A reward method writes its item to the saved
 * data, then Claimed shows the message and locks the day buttons. That lock is not saved, but a
 * same-day check returns before it could open a button again.
 */
#include "game/frontend/DailyBonus.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/session/CashBalance.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(DailyBonus, Script) {
  type.Field("stringLastDate", &DailyBonus::stringLastDate)
      .Field("claimedTxt", &DailyBonus::claimedTxt)
      .Field("bonusDialog", &DailyBonus::bonusDialog)
      .Field("claimedDialog", &DailyBonus::claimedDialog)
      .Field("days7Reward", &DailyBonus::days7Reward)
      .Method("CheckDailyBonus", &DailyBonus::CheckDailyBonus)
      .Method("Coins", &DailyBonus::Coins)
      .Method("rpg", &DailyBonus::rpg)
      .Method("minigun", &DailyBonus::minigun)
      .Method("jetPack", &DailyBonus::jetPack)
      .Method("m16", &DailyBonus::m16)
      .Method("ar15", &DailyBonus::ar15)
      .Method("CloseClaimedDialog", &DailyBonus::CloseClaimedDialog);
}

namespace {
constexpr int kCoinsReward = 1000;
// The store's minigun and bazooka.
constexpr int kMinigunGun = 13, kBazookaGun = 14;
}  // namespace

void DailyBonus::Start() { CheckDailyBonus(); }

void DailyBonus::OnApplicationPause(bool paused) {
  if (paused)
    SaveVisit();
  else
    CheckDailyBonus();
}

// A desktop game is closed rather than sent to the background: the visit ends there too.
void DailyBonus::OnApplicationQuit() { SaveVisit(); }

void DailyBonus::SaveVisit() {
  PlayerPrefs::SetString(SavedKeys::kLastPlayedDate, WallClock::ToUtcIso(WallClock::Now()));
}

void DailyBonus::CheckDailyBonus() {
  auto now = WallClock::Now();
  // With nothing saved yet, the visit is written first, so the date read below is about now, the
  // count is 0 and no bonus is given.
  if (PlayerPrefs::GetString(SavedKeys::kLastPlayedDate).empty()) SaveVisit();
  stringLastDate = PlayerPrefs::GetString(SavedKeys::kLastPlayedDate);
  auto last = WallClock::ParseDateTime(stringLastDate);
  if (!last) {
    Debug::LogWarning("saved \"LastPlayedDate\" \"" + stringLastDate + "\" is not a date; counting from now");
    // Replacing the unreadable text keeps the next check from failing on it again, and setting
    // last to now makes the count below 0.
    SaveVisit();
    stringLastDate = PlayerPrefs::GetString(SavedKeys::kLastPlayedDate);
    last = now;
  }
  // Division cuts toward zero: 23 hours give 0, 24 to 47 give 1, and 48 give 2, which ends the
  // streak. A clock set back 30 hours gives -1 and ends it too.
  auto days = std::chrono::duration_cast<std::chrono::hours>(now - *last).count() / 24;
  // The same day (or a clock a few hours behind): nothing changes, no dialog.
  if (days == 0) return;
  int streak = 0;
  if (days == 1) {
    bonusDialog->SetActive(true);
    // The streak is used directly as an index: a saved 2 becomes 3 and opens days7Reward[3].
    streak = PlayerPrefs::GetInt(SavedKeys::kContinousDays) + 1;
  }
  // A broken streak starts again from this visit, so the next day's return counts.
  SaveVisit();
  PlayerPrefs::SetInt(SavedKeys::kContinousDays, streak);
  OpenDayButton(streak);
}

// With seven buttons a streak of 9 opens index 6, while -1 matches no index and locks them all. An
// empty list makes last -1, so the loop does not run.
void DailyBonus::OpenDayButton(int streak) {
  int last = static_cast<int>(days7Reward.size()) - 1;
  int open = streak > last ? last : streak;
  for (int i = 0; i <= last; ++i)
    if (days7Reward[i]) days7Reward[i]->SetInteractable(i == open);
}

// The bonus dialog stays open with the message until CloseClaimedDialog hides both.
void DailyBonus::Claimed(const std::string& text) {
  claimedDialog->SetActive(true);
  claimedTxt->SetText(text);
  OpenDayButton(-1);
}

void DailyBonus::Coins() {
  CashBalance::Add(kCoinsReward);
  Claimed("You have claimed 1000$");
}

void DailyBonus::rpg() {
  PlayerPrefs::SetInt(SavedKeys::Gun(kBazookaGun), 1);
  Claimed("You have claimed RPG");
}

void DailyBonus::minigun() {
  PlayerPrefs::SetInt(SavedKeys::Gun(kMinigunGun), 1);
  Claimed("You have claimed MiniGun");
}

void DailyBonus::jetPack() {
  PlayerPrefs::SetInt(SavedKeys::kJetPack, 1);
  Claimed("You have claimed Flying JetPack");
}

void DailyBonus::m16() {
  PlayerPrefs::SetInt(SavedKeys::Gun(2), 1);
  Claimed("You have claimed M-16 Gun");
}

void DailyBonus::ar15() {
  PlayerPrefs::SetInt(SavedKeys::Gun(4), 1);
  Claimed("You have claimed AR-15 Gun");
}

void DailyBonus::CloseClaimedDialog() {
  bonusDialog->SetActive(false);
  claimedDialog->SetActive(false);
}

}  // namespace gc
