#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/PrefType.h"

namespace gc {

// The saved keys a won mission writes. They are written as one group, so that a crash or kill
// never keeps the next level unlocked without the reward, or the reward without the unlock.
struct MissionWinWrites {
  // The next level opens when the won level was the newest one open ("LevelsDone").
  static void AddNextLevelUnlock(int wonLevel, std::vector<PrefIntWrite>& writes);
  // The game completed (after the last level), the unlock, and the balance with the reward in.
  static std::vector<PrefIntWrite> For(int wonLevel, bool gameCompleted, int32_t cashReward);
};

}  // namespace gc
