/*
 * Plays the mission controller from level start through hero placement, opening cameras, damage
 * and death to the reported result. MissionFixture supplies the manager and the scene objects
 * around it; a test hands over a level with StartAt, or sets the level on the manager directly,
 * then steps the game clock to just before and just after each expected moment. Analytics events
 * and log lines serve as evidence beside the objects' active states. The last tests cover a level
 * named on the command line and level numbers out of range.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Time.h"
#include "game/session/LevelRules.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

using GameManagerTest = test::MissionFixture;

TEST_F(GameManagerTest, SceneStartActivatesTheHandedOverLevelAndReportsIt) {
  auto* helicopter = CreateWith<test::HeliControlStandIn>("Helicopter");
  StartAt(4);
  EXPECT_EQ(manager->heliController.get(), helicopter);
  EXPECT_EQ(manager->levelNum, 4);
  EXPECT_EQ(manager->activeLevel.get(), levels[4]->gameObject());
  EXPECT_TRUE(levels[4]->gameObject()->activeSelf());
  EXPECT_FALSE(levels[3]->gameObject()->activeSelf());
  EXPECT_EQ(manager->levelStatsRef.get(), levels[4]);
  EXPECT_EQ(manager->objInstructions, (std::vector<std::string>{"Do task 4"}));
  // Levels count from 0 in the game and from 1 in analytics, so level 4 is reported as mission 5.
  EXPECT_EQ(manager->GALevel, 5);
  EXPECT_TRUE(ui->landingText->activeSelf());
  EXPECT_FALSE(controls->enabled()) << "the controls wait for the first instruction";
  EXPECT_TRUE(gameplayView->enabled());
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);
  ASSERT_EQ(Analytics::sentEvents().size(), 1u);
  EXPECT_EQ(Analytics::sentEvents()[0].status, ProgressionStatus::Start);
  // The start text has no space after the number, while the failure text has one; both are
  // compared exactly.
  EXPECT_EQ(Analytics::sentEvents()[0].text, "Mission 5Started");
}

TEST_F(GameManagerTest, EachLevelSwitchesItsOpeningObjectivesAndCountsFromOneInAnalytics) {
  // Objectives 0..3 after the start of each level; 2 and 3 are on in the scene, 0 and 1 off.
  struct Case {
    int level;
    // Indexed by objective number; level 5, for example, leaves 0 and 1 off and 2 and 3 on, while
    // levels 7 and 11 switch all four off.
    bool on[4];
  } cases[] = {
      {0, {1, 0, 1, 1}},  {1, {1, 1, 1, 1}},  {2, {1, 1, 1, 1}},  {3, {1, 0, 1, 1}},  {4, {1, 1, 1, 1}},
      {5, {0, 0, 1, 1}},  {6, {1, 1, 1, 1}},  {7, {0, 0, 0, 0}},  {8, {1, 0, 1, 1}},  {9, {1, 0, 1, 1}},
      {10, {0, 0, 1, 1}}, {11, {0, 0, 0, 0}}, {12, {0, 0, 1, 1}}, {13, {1, 1, 1, 1}}, {14, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    // The level data must be set before StartLevel, which works on the level chosen here. No scene
    // start is involved, so one world can run all the rows.
    manager->SetLevelData(c.level);
    manager->StartLevel();
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Objective(c.level, k)->activeSelf(), c.on[k]) << "level " << c.level << " objective " << k;
    EXPECT_EQ(LastEventText(), "Mission " + std::to_string(c.level + 1) + "Started");
  }
}

TEST_F(GameManagerTest, TheObjectiveSetUpRunsOnlyWhileArmed) {
  manager->SetLevelData(1);
  manager->StartLevel();
  // Level 1 opens with objective 0 on. Switching it off by hand makes a second run of the set-up
  // visible, since that would switch it on again.
  Objective(1, 0)->SetActive(false);
  manager->PickDropObjectChecker();
  EXPECT_FALSE(Objective(1, 0)->activeSelf());
  // Arming lasts for one run: the checker clears the flag itself once it has set the objectives.
  manager->updateOnce = true;
  manager->PickDropObjectChecker();
  EXPECT_TRUE(Objective(1, 0)->activeSelf());
  EXPECT_FALSE(manager->updateOnce);
}

TEST_F(GameManagerTest, MissingSceneContentIsReportedByWhatIsMissing) {
  // One entry leaves only index 0, so level 1 asks for the first index past the end of both lists.
  levels[1]->mainObjectives.resize(1);
  manager->playerPositions.resize(1);
  test::LogCapture logs;
  StartAt(1);
  // The missing start point comes to light only when the hero is placed, 0.2 s after the start.
  Seconds(0.3);
  EXPECT_TRUE(logs.Contains("level 1 has no objective 1 (its mainObjectives holds 1)"));
  EXPECT_TRUE(logs.Contains("playerPositions has no start point for level 1 (it holds 1)"));
}

TEST_F(GameManagerTest, TheHeroIsPlacedAndHandedOverAfterAFifthOfASecond) {
  StartAt(6);
  // The checks at 0.15 s and 0.25 s straddle the placement at 0.2 s; until then there is no active
  // player for the cameras or the minimap to follow.
  Seconds(0.15);
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_FALSE(manager->activePlayer());
  EXPECT_FALSE(panels->playerControl->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_EQ(manager->activePlayer().get(), hero);
  EXPECT_EQ(hero->transform()->position(), starts[6]->position());
  EXPECT_EQ(follow->target.get(), hero->transform());
  EXPECT_EQ(follow->controller.get(), heroBody);
  EXPECT_TRUE(panels->playerControl->activeSelf());
  EXPECT_EQ(minimap->target.get(), hero->transform());
}

TEST_F(GameManagerTest, OnlyTheStoryLevelsOpenWithTheCutSceneCamera) {
  for (int level = 0; level < kLevels; ++level) {
    // Both cameras are put in the opposite of their usual state for each level, so a result left
    // by the level before cannot pass for this one's.
    cameraAnim->SetActive(false);
    cameraScript->SetActive(true);
    manager->levelNum = level;
    // Called directly, without the 0.2 s delay, so the camera choice and the start point can be
    // read at once.
    manager->PlayerPositions();
    bool expected = level == 0 || level == 3 || level == 5 || level == 7 || level == 8 || level == 9 || level == 12;
    EXPECT_EQ(cameraAnim->activeSelf(), expected) << "level " << level;
    EXPECT_EQ(cameraScript->activeSelf(), !expected) << "level " << level;
    EXPECT_EQ(hero->transform()->position(), starts[level]->position());
  }
}

TEST_F(GameManagerTest, TheOpeningShotGivesTheCameraBackAfterSevenSeconds) {
  StartAt(0);
  Seconds(0.3);
  EXPECT_FALSE(cameraScript->activeSelf());
  EXPECT_TRUE(cameraAnim->activeSelf());
  // This is 7.1 s after the start. The seven seconds run from the hero's placement at 0.2 s, so
  // the camera comes back at 7.2 s.
  Seconds(6.8);
  EXPECT_FALSE(cameraScript->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(cameraScript->activeSelf());
  EXPECT_TRUE(controls->enabled());
  EXPECT_TRUE(cameraAnim->activeSelf()) << "the cut-scene camera waits for the first instruction";

  // Dismissing the briefing is what ends the cut-scene camera, and it also starts the mission
  // music at its own volume.
  manager->FirstInstuctionPanelOff();
  EXPECT_FALSE(ui->landingInstructionPanel->activeSelf());
  EXPECT_FALSE(cameraAnim->activeSelf());
  EXPECT_TRUE(cameraScript->activeSelf());
  EXPECT_TRUE(controls->enabled());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "presetTrack");
  EXPECT_FLOAT_EQ(music->volume(), 0.7f);
}

TEST_F(GameManagerTest, LevelEightRunsBothCameraSequencesEachOnItsOwnClock) {
  StartAt(8);
  EXPECT_FALSE(cameraScript->activeSelf());
  EXPECT_TRUE(Objective(8, 0)->activeSelf());
  // The fly-by is timed from the level start, so 4.9 s and 5.1 s straddle its end; the opening
  // shot is timed from the placement and ends later.
  Seconds(4.9);
  EXPECT_FALSE(cameraScript->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(Objective(8, 0)->activeSelf());
  EXPECT_TRUE(cameraScript->activeSelf()) << "the fly-by ends at 5 s";
  EXPECT_TRUE(controls->enabled());
  Seconds(2.2);
  EXPECT_TRUE(cameraScript->activeSelf()) << "and the opening shot at 7.2 s";
}

TEST_F(GameManagerTest, DamageLowersHealthAndFlashesEvenWhenZero) {
  StartAt(2);
  Seconds(0.3);
  // No health is lost here, yet the flash must show; it is gone again within a quarter of a
  // second.
  manager->ReducePlayerHealth(0.0f, false);
  EXPECT_TRUE(ui->damageSprite->activeSelf());
  Seconds(0.25);
  EXPECT_FALSE(ui->damageSprite->activeSelf());
  // Health begins at 100, so this blow leaves 70, and the health bar has to show the same figure.
  manager->ReducePlayerHealth(30.0f, true);
  EXPECT_FLOAT_EQ(manager->playerHealth, 70.0f);
  EXPECT_FLOAT_EQ(health->value(), 70.0f);
  EXPECT_FALSE(manager->dead);
}

TEST_F(GameManagerTest, DeathStopsTheHeroShowsTheLossAfterASecondAndIgnoresLaterBlows) {
  auto* animator = hero->AddComponent<Animator>();
  // A small graph with one trigger: Idle loops until Death is set, and Death is terminal, so the
  // state read later cannot have moved on.
  animator->SetController(std::const_pointer_cast<AnimatorController>(AnimatorControllerReader::ReadText(R"({
    "parameters": [{"name": "Death", "type": "trigger"}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Death", "conditions": [{"parameter": "Death"}]}]},
      {"name": "Death", "length": 1.5, "terminal": true}]}]})",
                                                                                                         "hero")));
  StartAt(2);
  Seconds(0.3);
  manager->ReducePlayerHealth(60.0f, false);
  // The two blows add up to 120 against 100 health: 40 is left after the first, and the second
  // stops at 0 rather than -20.
  manager->ReducePlayerHealth(60.0f, false);
  EXPECT_TRUE(manager->dead);
  EXPECT_TRUE(manager->gameOver);
  EXPECT_FLOAT_EQ(manager->playerHealth, 0.0f);
  EXPECT_FALSE(heroControl->enabled());
  // The flash of the fatal blow has to be over before the next blow, or the check that it does not
  // flash would see the old one.
  Seconds(0.25);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Death"));
  manager->ReducePlayerHealth(60.0f, false);
  EXPECT_FALSE(ui->damageSprite->activeSelf()) << "a blow after death does not flash";
  EXPECT_FLOAT_EQ(manager->playerHealth, 0.0f);
  // This reaches 0.85 s after death and the next step 1.05 s, either side of the loss screen at 1
  // s.
  Seconds(0.6);
  EXPECT_FALSE(ui->gameLoseScreen->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(ui->gameLoseScreen->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Three blows landed but only one failure may be sent.
  EXPECT_EQ(EventCount(ProgressionStatus::Fail), 1);
  EXPECT_EQ(LastEventText(), "Mission 3 Failed");
}

TEST_F(GameManagerTest, WaterKillsAtOnceWithoutFlashAndLosesAfterAFifthOfASecond) {
  StartAt(3);
  Seconds(0.3);
  // The 200 points exceed full health, and death by water leaves the hero's control enabled,
  // unlike death by a blow.
  manager->ReducePlayerHealthForWater(200.0f, false);
  EXPECT_TRUE(manager->dead);
  EXPECT_FLOAT_EQ(manager->playerHealth, 0.0f);
  EXPECT_FALSE(ui->damageSprite->activeSelf());
  EXPECT_TRUE(heroControl->enabled());
  Seconds(0.15);
  EXPECT_FALSE(ui->gameLoseScreen->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(ui->gameLoseScreen->activeSelf());
  EXPECT_FALSE(hero->activeSelf());
}

// The command line names its level before the scene is built.
struct LevelOnCommandLine {
  LevelOnCommandLine() { LaunchOptions::current().level = 9; }
};
// Base classes are constructed from left to right, so LevelOnCommandLine must stay first for the
// level to be set before MissionFixture builds the scene.
class CommandLineLevel : public LevelOnCommandLine, public test::MissionFixture {};

TEST_F(CommandLineLevel, IsPlayedOnceAndThenUsedUp) {
  Frames(1);
  EXPECT_EQ(manager->levelNum, 9);
  EXPECT_EQ(DataHolderScript::CurrLevelIndex, 9);
  // The option is emptied once read, so a later start cannot take the same level from it again.
  EXPECT_FALSE(LaunchOptions::current().level.has_value());
}

}  // namespace

namespace {

TEST(LevelRulesTest, ALevelOutsideTheFifteenIsRefusedByNumber) {
  // The valid levels are 0 to 14, and these are the nearest numbers outside on each side.
  for (int level : {-1, 15}) {
    try {
      LevelRules::For(level);
      // Reached only when nothing was thrown, which is a failure in itself.
      ADD_FAILURE() << "level " << level << " has rules";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("no level " + std::to_string(level)), std::string::npos) << e.what();
    }
  }
}

}  // namespace
