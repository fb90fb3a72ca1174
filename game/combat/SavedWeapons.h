#pragma once
#include <vector>

#include "engine/core/Script.h"

namespace gc {

// Adds to `owned` the default weapon 0 and every weapon whose saved key "Gun" + (n+1) holds 1, for
// weapon numbers 0 to weaponCount - 1, in that order and without repeating one already there.
void AddSavedWeapons(std::vector<int>& owned, int weaponCount);

// In the gameplay scene: when the run did not pass through the store (the scene was started
// directly), the hero's owned weapons are read from the saved keys the store writes, so he can
// switch between them all the same.
class SavedWeapons : public Script {
 public:
  int weaponCount = 14;

  void Awake() override;
};

}  // namespace gc
