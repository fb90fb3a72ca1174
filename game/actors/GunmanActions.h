#pragma once
#include <optional>

namespace gc {

// The actions a gunman plays between bursts, by the value drawn for them: 0 reload, 1 hide,
// 2 walk; a value of 3 or more is no action (he keeps firing).
struct GunmanActions {
  static constexpr int kReload = 0;
  static constexpr int kHide = 1;
  static constexpr int kWalk = 2;

  bool reLoad = false;
  bool hide = false;
  bool walk = false;

  bool Has(int value) const;
  // The value drawn uniformly from 0 to animLength - 1, drawn again while it names an action
  // this gunman lacks. When no value in that range is usable there is nothing to draw (none),
  // rather than drawing for ever.
  std::optional<int> Draw(int animLength) const;
};

}  // namespace gc
