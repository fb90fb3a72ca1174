#include "game/actors/GunmanActions.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace gc {

bool GunmanActions::Has(int value) const {
  switch (value) {
    case kReload: return reLoad;
    case kHide: return hide;
    case kWalk: return walk;
    default: return value > kWalk;
  }
}

// Drawing again until a usable value comes up is the same as drawing once among the usable
// values, and that ends: the k-th usable value is picked, counting the actions he has below 3
// and then every value from 3 up.
std::optional<int> GunmanActions::Draw(int animLength) const {
  int actions = 0;
  for (int value = 0; value <= kWalk && value < animLength; ++value)
    if (Has(value)) ++actions;
  int usable = actions + std::max(0, animLength - (kWalk + 1));
  if (usable == 0) return std::nullopt;
  int k = Random::Range(0, usable);
  for (int value = 0; value <= kWalk && value < animLength; ++value)
    if (Has(value) && k-- == 0) return value;
  return kWalk + 1 + k;
}

}  // namespace gc
