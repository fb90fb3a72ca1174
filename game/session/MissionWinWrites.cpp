/*
 * Works out which saved values a won mission changes and returns them as a list, without writing
 * anything itself.
 */
#include "game/session/MissionWinWrites.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/session/CashBalance.h"
#include "game/session/SavedKeys.h"

namespace gc {

void MissionWinWrites::AddNextLevelUnlock(int wonLevel, std::vector<PrefIntWrite>& writes) {
  // With LevelsDone at 4, winning level 4 queues 5, while replaying level 2 queues nothing.
  int levelsDone = PlayerPrefs::GetInt(SavedKeys::kLevelsDone);
  if (wonLevel == levelsDone) writes.push_back({SavedKeys::kLevelsDone, levelsDone + 1});
}

std::vector<PrefIntWrite> MissionWinWrites::For(int wonLevel, bool gameCompleted, int32_t cashReward) {
  std::vector<PrefIntWrite> writes;
  if (gameCompleted) writes.push_back({SavedKeys::kGameCompleted, 1});
  AddNextLevelUnlock(wonLevel, writes);
  writes.push_back({SavedKeys::kCashReward, CashBalance::SaturatingSum(CashBalance::Get(), cashReward)});
  return writes;
}

}  // namespace gc
