/*
 * Checks how saved purchase keys become a list of owned weapon indices, and when that list is
 * placed in the shared DataHolderScript. Each test runs over its own in-memory store.
 */
#include "game/combat/SavedWeapons.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "game/session/DataHolderScript.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

class SavedWeaponsTest : public TestWorld {
 protected:
  SavedWeaponsTest() { PlayerPrefs::slot().Use(prefs.get()); }
  // Detaches the store before the prefs member frees it.
  ~SavedWeaponsTest() override { PlayerPrefs::slot().Use(nullptr); }
  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
};

TEST_F(SavedWeaponsTest, OwnedGunsFollowTheStoresKeysWithWeaponZeroFirst) {
  // Key numbers run one ahead of the indices: Gun4 gives 3 and Gun14 gives 13. Gun15 would give
  // 14, outside the 0 to 13 that a count of 14 allows.
  PlayerPrefs::SetInt("Gun14", 1);  // the bazooka
  PlayerPrefs::SetInt("Gun4", 1);
  PlayerPrefs::SetInt("Gun6", 2);   // not a 1: not owned
  PlayerPrefs::SetInt("Gun15", 1);  // past the weapons there are
  std::vector<int> owned;
  AddSavedWeapons(owned, 14);
  EXPECT_EQ(owned, (std::vector<int>{0, 3, 13}));
  AddSavedWeapons(owned, 14);
  EXPECT_EQ(owned, (std::vector<int>{0, 3, 13}));  // nothing twice
}

TEST_F(SavedWeaponsTest, TheSceneFillsOnlyAnEmptyList) {
  PlayerPrefs::SetInt("Gun2", 1);
  DataHolderScript* holder = DataHolderScript::Instance();
  // The holder is shared, so its list is emptied first to make the fill happen.
  holder->weaonHolder.clear();
  CreateWith<SavedWeapons>("Weapons");
  EXPECT_EQ(holder->weaonHolder, (std::vector<int>{0, 1}));
  holder->weaonHolder = {0, 5};  // the store already handed them over
  CreateWith<SavedWeapons>("Weapons2");
  EXPECT_EQ(holder->weaonHolder, (std::vector<int>{0, 5}));
}

}  // namespace
}  // namespace gc::test
