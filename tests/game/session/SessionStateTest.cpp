/*
 * Checks the session state that lasts beyond one scene: the saved keys, the cash balance stored
 * under one of them, and the single holder object with its static level index. Each test gets a
 * new in-memory store from the fixture, so a key written in one test is absent in the next. The
 * cash tests write the key directly and read it back through the balance, while the holder tests
 * create holders in different orders and check which one remains.
 */
#include <limits>

#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/session/CashBalance.h"
#include "game/session/DataHolderScript.h"
#include "game/session/SavedKeys.h"
#include "tests/game/session/SessionWorld.h"

using namespace gc;

namespace {

using SessionState = test::SessionWorld;

TEST_F(SessionState, FreshInstallReadsZeroForEveryKey) {
  for (const std::string& key : std::vector<std::string>{
           SavedKeys::kCashReward, SavedKeys::kLevelsDone, SavedKeys::kCurrentLevel, SavedKeys::kGameCompleted,
           SavedKeys::kIsFirstTime, SavedKeys::kContinousDays, SavedKeys::kJetPackPick1, SavedKeys::Gun(5),
           SavedKeys::Hat(1), SavedKeys::Mask(4), SavedKeys::VehicleUnlocked(0)})
    EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
  EXPECT_EQ(PlayerPrefs::GetString(SavedKeys::kLastPlayedDate), "");
  EXPECT_EQ(CashBalance::Get(), 0);
}

TEST_F(SessionState, ItemKeysAppendTheirNumberWithoutSeparator) {
  EXPECT_EQ(SavedKeys::Gun(5), "Gun5");
  EXPECT_EQ(SavedKeys::Shirt(12), "Shirt12");
  EXPECT_EQ(SavedKeys::VehicleUnlocked(3), "Vehicle3Unlocked");
}

TEST_F(SessionState, CashSaturatesAtTheIntegerLimitsInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t stored, added, expected;
  } cases[] = {{100, 250, 350}, {kMax - 10, 100, kMax}, {kMax, kMax, kMax}, {kMin + 5, -100, kMin}, {500, -200, 300}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(SavedKeys::kCashReward, c.stored);
    EXPECT_EQ(CashBalance::Add(c.added), c.expected) << c.stored << " + " << c.added;
    // The key is spelled out here so that a change to the constant fails the test; under a new
    // name, balances already saved would no longer be found.
    EXPECT_EQ(PlayerPrefs::GetInt("CashReward"), c.expected);
  }
}

TEST_F(SessionState, FirstAccessCreatesOneHolderThatSurvivesAndResetsTimeScale) {
  // Time is stopped first, so the 1.0 expected below can come only from creating the holder.
  Time::SetTimeScale(0.0f);
  DataHolderScript* holder = DataHolderScript::Instance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->gameObject()->name(), "DataHolderScript");
  EXPECT_EQ(holder->gameObject()->sceneHandle(), World::kDontDestroyOnLoadScene);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(DataHolderScript::CurrLevelIndex, 0);
  EXPECT_EQ(DataHolderScript::Instance(), holder);
  EXPECT_TRUE(holder->weaonHolder.empty());
}

TEST_F(SessionState, AHolderAlreadyInTheSceneIsFoundAndRecorded) {
  auto* placed = CreateWith<DataHolderScript>("PlacedHolder");
  EXPECT_EQ(DataHolderScript::Instance(), placed);
  EXPECT_EQ(FindObjectsOfType<DataHolderScript>().size(), 1u);
}

TEST_F(SessionState, ANewcomerHolderIsDestroyedAndTheFirstKeepsItsState) {
  DataHolderScript* first = DataHolderScript::Instance();
  first->weaonHolder = {1, 3};
  DataHolderScript::CurrLevelIndex = 6;
  Frames(1);

  Time::SetTimeScale(0.0f);
  GameObject* newcomer = Create("SceneHolder");
  newcomer->AddComponent<DataHolderScript>();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The time scale is already back to 1 when the component is added, but the newcomer's
  // destruction is checked after a frame. The Ref turns false once the object is gone, which a raw
  // pointer could not show.
  Ref<GameObject> newcomerRef = newcomer;
  Frames(1);

  EXPECT_FALSE(newcomerRef);
  EXPECT_EQ(DataHolderScript::Instance(), first);
  EXPECT_EQ(first->weaonHolder, (std::vector<int>{1, 3}));
  EXPECT_EQ(DataHolderScript::CurrLevelIndex, 6);
}

}  // namespace
