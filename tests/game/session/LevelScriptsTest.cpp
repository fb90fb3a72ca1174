/*
 * Checks what ends each mission and what its script switches on the way. Tests start a level
 * through the fixture, report events by calling GameManager directly, let simulated seconds pass
 * and read the outcome from screens, cameras and objectives. A parameterised suite covers the win
 * counts of every level, and single tests pin down the delays and the sequences. Delays are
 * bracketed by two checks, such as 1.95 s and 2.05 s around a two-second wait, so changing one
 * wait in a script usually moves the sums that follow it.
 */
#include <functional>

#include "game/session/LevelRules.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

class LevelScriptsTest : public test::MissionFixture {
 protected:
  LevelScriptsTest() {
    // The base fixture leaves this field unset. It has to start off, or Faded would already be
    // true before any transition.
    manager->fadeOutScreen = Create("Fade");
    manager->fadeOutScreen->SetActive(false);
  }
  // Starts `level` and lets the hero's placement and any opening shot run their course.
  void Play(int level) {
    StartAt(level);
    Seconds(8.0);
  }
  // Either screen counts as results, so a level that ends in the reset dialog is still seen as
  // won.
  bool Won() const { return ui->gameWinScreen->activeSelf() || ui->resetGameDataDialog->activeSelf(); }
  bool Faded() const { return manager->fadeOutScreen->activeSelf(); }
  // Not the plain opposite of Back: each asks camera and controls to agree, so a half-done switch
  // satisfies neither.
  bool CutAway() const { return !cameraScript->activeSelf() && !controls->enabled(); }
  bool Back() const { return cameraScript->activeSelf() && controls->enabled(); }
};

// How many of one kind of event each level needs before its results show (0: they never do).
enum class Event { GangsterKill, CountedKill, PoliceCar };
struct Threshold {
  int level;
  int gangsterKills, countedKills, policeCars;
};
// Each count is for that event alone. Level 7, for example, wins at the second gangster kill, at
// the second counted kill or at the fourth police car, without mixing them.
constexpr Threshold kThresholds[] = {
    {0, 1, 0, 0}, {1, 2, 2, 0}, {2, 0, 0, 0},  {3, 0, 0, 0},  {4, 0, 0, 0},  {5, 0, 0, 3},  {6, 0, 0, 0},  {7, 2, 2, 4},
    {8, 0, 0, 4}, {9, 0, 0, 4}, {10, 0, 0, 0}, {11, 2, 2, 0}, {12, 0, 0, 3}, {13, 0, 0, 0}, {14, 0, 0, 4},
};

// One level and one kind of event: a fresh scene each, since only a scene's first results act.
struct ThresholdCase {
  int level;
  Event kind;
  int expected;
};

// Turns each row into three cases, so the fifteen rows give 45 scenes. The zeros are kept as cases
// too, since they prove that an event does not win.
std::vector<ThresholdCase> ThresholdCases() {
  std::vector<ThresholdCase> out;
  for (const Threshold& t : kThresholds) {
    out.push_back({t.level, Event::GangsterKill, t.gangsterKills});
    out.push_back({t.level, Event::CountedKill, t.countedKills});
    out.push_back({t.level, Event::PoliceCar, t.policeCars});
  }
  return out;
}

class LevelThresholds : public LevelScriptsTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(LevelThresholds, EachKindOfEventWinsAtItsLevelsCountOrNever) {
  const ThresholdCase& c = GetParam();
  Play(c.level);
  int eventsToWin = 0;  // 0 when six did not do it
  // Stops at the first win, so the number found is the exact count. The highest expected count is
  // 4, and going on to six gives a level marked 0 a fair chance to fail.
  for (int n = 1; n <= 6 && !eventsToWin; ++n) {
    if (c.kind == Event::GangsterKill) manager->killingGangstarCount();
    if (c.kind == Event::CountedKill) manager->killingCounter();
    if (c.kind == Event::PoliceCar) manager->DestoryPoliceCarCount();
    // Longer than the 2.5 s that the slowest ending timed below takes, so a win is credited to the
    // event that caused it and not to the next one.
    Seconds(6.0);
    if (Won()) eventsToWin = n;
  }
  EXPECT_EQ(eventsToWin, c.expected);
}

// The enum value indexes the name array, so both must keep the same order. Level 7 with PoliceCar
// becomes "Level7PoliceCars".
std::string CaseName(const ::testing::TestParamInfo<ThresholdCase>& info) {
  static const char* const kinds[] = {"GangKills", "CountedKills", "PoliceCars"};
  return "Level" + std::to_string(info.param.level) + kinds[static_cast<int>(info.param.kind)];
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelThresholds, ::testing::ValuesIn(ThresholdCases()), CaseName);

TEST_F(LevelScriptsTest, LevelZeroWinsTwoSecondsAfterItsFirstKill) {
  Play(0);
  manager->killingGangstarCount();
  Seconds(1.95);
  EXPECT_FALSE(Won());
  Seconds(0.1);
  EXPECT_TRUE(Won());
}

TEST_F(LevelScriptsTest, LevelZeroWinsTwoSecondsAfterTheSafeCivilianAndNoOtherLevelDoes) {
  Play(1);
  manager->Level0GangFightCall();
  Seconds(5.0);
  EXPECT_FALSE(Won());
  // Level 1 showed no results, so this scene can still win once it is switched to level 0.
  manager->SetLevelData(0);
  manager->StartLevel();
  manager->Level0GangFightCall();
  Seconds(1.95);
  EXPECT_FALSE(Won());
  Seconds(0.1);
  EXPECT_TRUE(Won());
}

TEST_F(LevelScriptsTest, LevelCompleteFadesAtHalfASecondRestoresAtOneAndAHalfAndWinsAtTwoAndAHalf) {
  Play(1);
  manager->killingGangstarCount();
  manager->killingGangstarCount();
  Seconds(0.45);
  EXPECT_FALSE(Faded());
  Seconds(0.1);
  EXPECT_TRUE(Faded());
  // The fixture starts objective 1 off, so it is on here by the script's doing and goes off with
  // the restore.
  EXPECT_TRUE(Objective(1, 1)->activeSelf());
  Seconds(0.9);  // 1.45 s
  EXPECT_TRUE(Faded());
  Seconds(0.1);
  EXPECT_FALSE(Faded());
  EXPECT_FALSE(Objective(1, 1)->activeSelf());
  EXPECT_TRUE(Back());
  EXPECT_FALSE(Won());
  Seconds(0.95);  // 2.5 s
  EXPECT_TRUE(Won());
  // The text counts from one: level index 1 is reported as Mission 2.
  EXPECT_EQ(LastEventText(), "Mission 2 Completed");
}

TEST_F(LevelScriptsTest, PoliceVanOutCutsAwayForFiveSecondsAndLevelTwoWaitsForTheVan) {
  Play(2);
  manager->killingGangstarCount();
  manager->killingGangstarCount();
  EXPECT_FALSE(Objective(2, 4)->activeSelf());
  manager->killingGangstarCount();
  EXPECT_TRUE(Objective(2, 1)->activeSelf());
  EXPECT_FALSE(Objective(2, 4)->activeSelf());
  Seconds(0.25);
  // Objective 3 is on from the start in the fixture, so 4 and 5 are the ones that show the
  // sequence at work.
  for (int k : {3, 4, 5}) EXPECT_TRUE(Objective(2, k)->activeSelf()) << k;
  EXPECT_TRUE(CutAway());
  Seconds(4.9);  // 5.15 s
  EXPECT_TRUE(CutAway());
  Seconds(0.1);
  EXPECT_TRUE(Back());
  EXPECT_FALSE(Objective(2, 5)->activeSelf());
  EXPECT_TRUE(Objective(2, 4)->activeSelf());
  Seconds(5.0);
  EXPECT_FALSE(Won()) << "the van still has to be dragged in";

  // The van's zone: the results two seconds later.
  manager->PoliceVanIn();
  Seconds(1.95);
  EXPECT_FALSE(Won());
  Seconds(0.1);
  EXPECT_TRUE(Won());
  EXPECT_EQ(LastEventText(), "Mission 3 Completed");
}

TEST_F(LevelScriptsTest, BoundEndingsActOnlyOnTheirOwnLevels) {
  struct Case {
    int level;
    std::function<void(GameManager&)> ending;
    bool wins;
    const char* refusal;
  } cases[] = {
      {4, [](GameManager& g) { g.Level2Complete(); }, false, "the police van ends no part of level 4: ignored"},
      {5, [](GameManager& g) { g.DestoryMiltraybaseCamp(); }, false, "the army camp ends no part of level 5: ignored"},
      {2, [](GameManager& g) { g.Level2Complete(); }, true, nullptr},
  };
  // All three cases share one scene, so the winning one has to stay last: its results would leave
  // Won true for any case after it.
  StartAt(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    manager->SetLevelData(c.level);
    manager->StartLevel();
    // Enough of everything that a camp ending would count.
    manager->enemyCount = 5;
    manager->policeCarCount = 4;
    // Opened after the level has started, so only what the ending itself logs is searched.
    test::LogCapture logs;
    c.ending(*manager);
    Seconds(3.0);
    EXPECT_EQ(Won(), c.wins);
    if (c.refusal) {
      EXPECT_TRUE(logs.Contains(c.refusal));
    }
  }
}

TEST_F(LevelScriptsTest, LevelFourOpensTheDropPointWithTheCarAndWinsASecondAfterTheDrop) {
  Play(4);
  // Put off first, so that finding it on afterwards can only be the work of PickVehicle.
  Objective(4, 1)->SetActive(false);
  manager->PickVehicle();
  EXPECT_TRUE(Objective(4, 1)->activeSelf());
  manager->DropVehicle();
  EXPECT_FALSE(Objective(4, 1)->activeSelf());
  Seconds(0.95);
  EXPECT_FALSE(Won());
  Seconds(0.1);
  EXPECT_TRUE(Won());
}

TEST_F(LevelScriptsTest, LevelThreeOpensItsNextObjectivesFromTheThirdPoliceCarWithoutWinning) {
  Play(3);
  // Objective 2 starts on in the fixture; without this its check after the third car would pass by
  // itself.
  for (int k = 0; k < 3; ++k) Objective(3, k)->SetActive(false);
  manager->DestoryPoliceCarCount();
  manager->DestoryPoliceCarCount();
  EXPECT_FALSE(Objective(3, 0)->activeSelf());
  manager->DestoryPoliceCarCount();
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(Objective(3, k)->activeSelf()) << k;
  Seconds(5.0);
  EXPECT_FALSE(Won());
}

// A sequence still running when the results emptied the objective list passes over what it
// would switch, one word each, and a missing objective in the scene is no fault that stops it.
TEST_F(LevelScriptsTest, ASequencePendingAfterTheResultsSkipsTheObjectivesItCannotReach) {
  Play(2);
  for (int i = 0; i < 3; ++i) manager->killingGangstarCount();  // the van's cut-away begins
  // No frame runs between the third kill and this call, so the sequence meets the emptied list at
  // its very first switch.
  manager->ResetLevelData(false);
  test::LogCapture logs;
  Seconds(6.0);
  for (int k : {3, 4, 5})
    EXPECT_TRUE(logs.Contains("level 2 has no objective " + std::to_string(k) + " (its mainObjectives holds 0)")) << k;
  // Objective 5 is asked for twice, on as the cut-away begins and off as it ends about five
  // seconds later; the six seconds above cover both.
  EXPECT_EQ(logs.lines().size(), 4u) << "one line for each of objectives 3, 4, 5 and 5 again";
  EXPECT_TRUE(Back());

  // A null entry in a list that keeps its length is reported differently from an index past the
  // end, so this needs a level whose list is still full.
  levels[4]->mainObjectives[1] = nullptr;
  manager->SetLevelData(4);
  test::LogCapture gone;
  manager->PickVehicle();
  EXPECT_TRUE(gone.Contains("level 4's objective 1 is gone: left alone"));
}

}  // namespace
