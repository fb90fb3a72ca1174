/*
 * Fills an empty list of owned weapons from the saved keys when the scene wakes.
 */
#include "game/combat/SavedWeapons.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/session/DataHolderScript.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(SavedWeapons, Script) { type.Field("weaponCount", &SavedWeapons::weaponCount); }

void AddSavedWeapons(std::vector<int>& owned, int weaponCount) {
  auto add = [&](int n) {
    if (std::find(owned.begin(), owned.end(), n) == owned.end()) owned.push_back(n);
  };
  add(0);
  // Weapon numbers start at 0 and keys at 1, so a weaponCount of 14 reads Gun1 to Gun14.
  for (int n = 0; n < weaponCount; ++n)
    if (PlayerPrefs::GetInt(SavedKeys::Gun(n + 1)) == 1) add(n);
}

void SavedWeapons::Awake() {
  std::vector<int>& owned = DataHolderScript::Instance()->weaonHolder;
  // A list that already has entries is left as it is.
  if (owned.empty()) AddSavedWeapons(owned, weaponCount);
}

}  // namespace gc
