#pragma once
#include <cstdint>

namespace gc {

// The player's saved cash ("CashReward"). The balance is a 32-bit integer on disk, so changes
// saturate at its limits instead of wrapping round to a negative fortune.
class CashBalance {
 public:
  static int32_t Get();
  // Adds `amount` (negative to spend), saturating; returns the stored balance.
  static int32_t Add(int32_t amount);
  static int32_t SaturatingSum(int32_t a, int32_t b);
};

}  // namespace gc
