/*
 * Reads and changes the saved cash through PlayerPrefs, clamping each sum.
 */
#include "game/session/CashBalance.h"

#include <algorithm>
#include <limits>

#include "engine/platform/PlayerPrefs.h"
#include "game/session/SavedKeys.h"

namespace gc {

int32_t CashBalance::Get() { return PlayerPrefs::GetInt(SavedKeys::kCashReward); }

// The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483647 + 1 stays
// 2147483647.
int32_t CashBalance::SaturatingSum(int32_t a, int32_t b) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(int64_t{a} + int64_t{b}, lo, hi));
}

int32_t CashBalance::Add(int32_t amount) {
  int32_t balance = SaturatingSum(Get(), amount);
  PlayerPrefs::SetInt(SavedKeys::kCashReward, balance);
  return balance;
}

}  // namespace gc
