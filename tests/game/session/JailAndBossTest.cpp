/*
 * Follows the scripted scenes of levels 8 to 10 step by step on the game clock. PlayFrom first
 * brings a level to ordinary play, a test then calls the manager method that starts a scene, and
 * the objectives, cameras, fade and win screen are read on either side of each step. Objectives
 * are addressed by level and index, and their starting states matter, because a switch can be seen
 * only if the object was in the other state before.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

// The scripted scenes of levels 8 to 10, each on the game clock. Objectives 2 and 3 start on in
// the fixture, the others off; the checks straddle every step's moment by a tenth of a second.
class JailAndBossTest : public test::MissionFixture {
 protected:
  JailAndBossTest() {
    fade = Create("Fade");
    fade->SetActive(false);
    manager->fadeOutScreen = fade;
  }

  // Starts `level`, lets its opening camera work end and dismisses the briefing, so what follows
  // is the scene's alone.
  void PlayFrom(int level) {
    StartAt(level);
    // The opening shot returns the camera at 7.2 s, and level 8's fly-by ends at 5 s, so both are
    // over by now.
    Seconds(7.5);
    manager->FirstInstuctionPanelOff();
    // An ASSERT in a helper leaves only the helper; the calling test would still go on.
    ASSERT_TRUE(Back());
  }
  bool On(int level, int k) { return Objective(level, k)->activeSelf(); }
  // Both the camera and the controls must have changed over. With just one of them switched,
  // CutAway and Back are both false, so a half-finished change fails either check.
  bool CutAway() const { return !cameraScript->activeSelf() && !controls->enabled(); }
  bool Back() const { return cameraScript->activeSelf() && controls->enabled(); }

  // The graph holds one bool and no transitions, so GetBool shows exactly what the scene has set.
  Animator* AnimatorOn(GameObject* go, const std::string& flag) {
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(std::const_pointer_cast<AnimatorController>(
        AnimatorControllerReader::ReadText(R"({"parameters": [{"name": ")" + flag + R"(", "type": "bool"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})",
                                           flag)));
    return animator;
  }

  GameObject* fade = nullptr;
};

TEST_F(JailAndBossTest, LevelEightShowsTheKeyForThreeSecondsFromTheFourthKillOn) {
  PlayFrom(8);
  // The first three kills must change nothing; the cut-away belongs to the fourth.
  for (int kill = 1; kill <= 3; ++kill) manager->killingGangstarCount();
  EXPECT_FALSE(On(8, 4));
  EXPECT_TRUE(Back());
  manager->killingGangstarCount();
  EXPECT_TRUE(On(8, 4));
  EXPECT_TRUE(On(8, 5));
  EXPECT_TRUE(CutAway());
  Seconds(2.9);
  EXPECT_TRUE(On(8, 5));
  EXPECT_TRUE(CutAway());
  Seconds(0.2);
  EXPECT_FALSE(On(8, 5));
  EXPECT_TRUE(On(8, 4)) << "the key stays to be picked up";
  EXPECT_TRUE(Back());

  manager->killingGangstarCount();
  EXPECT_TRUE(On(8, 5)) << "a fifth kill shows it again";
  EXPECT_TRUE(CutAway());
  // The second showing lasts three seconds as well, counted from the fifth kill.
  Seconds(3.1);
  EXPECT_TRUE(Back());
  EXPECT_FALSE(ui->gameWinScreen->activeSelf()) << "the key does not win the level";
}

TEST_F(JailAndBossTest, TheJailDoorOpensTheGangRunsAndTheLevelIsWonSixSecondsLater) {
  GameObject* door = Create("DoorAnim", Objective(8, 8)->transform());
  Animator* doorAnimator = AnimatorOn(door, "Open");
  // Switched off beforehand, so finding it enabled later proves that the scene started the door.
  doorAnimator->SetEnabled(false);
  Animator* gang = AnimatorOn(Create("Member", Objective(8, 2)->transform()), "MemberRunFromJail");
  PlayFrom(8);
  // Switched on so that the scene's turning it off by 4.1 s can be seen.
  Objective(8, 10)->SetActive(true);

  manager->jailDoorPointCamOn();
  EXPECT_TRUE(On(8, 6));
  EXPECT_TRUE(doorAnimator->enabled());
  EXPECT_TRUE(CutAway());
  // The door shot ends at 2 s, and the same step sets the gang running and turns objective 9 on.
  Seconds(1.9);
  EXPECT_TRUE(On(8, 6));
  EXPECT_FALSE(gang->GetBool("MemberRunFromJail"));
  Seconds(0.2);
  EXPECT_FALSE(On(8, 6));
  EXPECT_TRUE(gang->GetBool("MemberRunFromJail"));
  EXPECT_TRUE(On(8, 9));
  EXPECT_TRUE(CutAway());
  Seconds(2.0);  // 4.1 s
  EXPECT_TRUE(Back());
  EXPECT_TRUE(fade->activeSelf());
  EXPECT_FALSE(On(8, 10));
  EXPECT_TRUE(On(8, 2));
  Seconds(1.0);  // 5.1 s
  EXPECT_FALSE(On(8, 2));
  EXPECT_FALSE(On(8, 9));
  EXPECT_FALSE(fade->activeSelf());
  EXPECT_FALSE(ui->gameWinScreen->activeSelf());
  Seconds(0.8);
  EXPECT_FALSE(ui->gameWinScreen->activeSelf());
  Seconds(0.2);  // 6.1 s
  EXPECT_TRUE(ui->gameWinScreen->activeSelf());
  EXPECT_EQ(LastEventText(), "Mission 9 Completed");
}

TEST_F(JailAndBossTest, LevelNineSetsTheHeroDownByTheJailWhileTheCarStaysWhereItIs) {
  PlayFrom(9);
  GameObject* car = Create("Car");
  car->transform()->SetPosition({50.0f, 0.0f, 50.0f});
  // With the car as active player, the scene must move the hero himself and not whatever is being
  // driven.
  manager->SetActivePlayer(car);
  // The scene takes the hero's landing place from objective 11, so an unusual position here shows
  // that it was really read.
  Objective(9, 11)->transform()->SetPosition({-20.0f, 0.0f, 30.0f});
  // These two start on in the fixture; they are put off to show the scene switching them on.
  Objective(9, 3)->SetActive(false);
  Objective(9, 2)->SetActive(false);

  manager->Level9JailBroke();
  // The steps fall 0.5 s, 2.5 s and 5.5 s after the call: the screen goes black, the hero is set
  // down with the jail shot on, and the camera comes back.
  Seconds(0.4);
  EXPECT_FALSE(fade->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(fade->activeSelf());
  EXPECT_TRUE(Back());
  Seconds(1.8);  // 2.4 s
  EXPECT_FALSE(On(9, 10));
  Seconds(0.2);  // 2.6 s
  EXPECT_TRUE(On(9, 10));
  EXPECT_FALSE(fade->activeSelf());
  EXPECT_TRUE(CutAway());
  EXPECT_EQ(hero->transform()->position(), (Vector3{-20.0f, 0.0f, 30.0f}));
  EXPECT_NEAR(hero->transform()->eulerAngles().y, 270.0f, 0.01f);
  EXPECT_EQ(car->transform()->position(), (Vector3{50.0f, 0.0f, 50.0f}));
  EXPECT_TRUE(On(9, 2));
  EXPECT_TRUE(On(9, 3));
  Seconds(2.8);  // 5.4 s
  EXPECT_TRUE(On(9, 3));
  EXPECT_FALSE(On(9, 1));
  Seconds(0.2);  // 5.6 s
  EXPECT_FALSE(On(9, 3));
  EXPECT_TRUE(On(9, 1));
  EXPECT_TRUE(Back());
}

TEST_F(JailAndBossTest, TheBossWalksToTheCarIsDroppedAndIAmBossWinsSixSecondsAfterTheCall) {
  Animator* boss = AnimatorOn(Objective(10, 1), "BossWalk");
  PlayFrom(10);
  // This arranges the objectives as the pick-up expects to change them: the boss visible, the
  // walking shot and the car scene still off.
  Objective(10, 1)->SetActive(true);
  Objective(10, 2)->SetActive(false);
  Objective(10, 3)->SetActive(false);

  manager->Level10PickBoos();
  Seconds(0.9);
  EXPECT_TRUE(Back());
  Seconds(0.2);  // 1.1 s
  EXPECT_TRUE(CutAway());
  EXPECT_TRUE(On(10, 2));
  EXPECT_TRUE(boss->GetBool("BossWalk"));
  // The walk runs from 1 s to 4 s, when the boss and his shot go off and objectives 3, 4 and 7
  // come on together.
  Seconds(2.8);  // 3.9 s
  EXPECT_TRUE(On(10, 1));
  Seconds(0.2);  // 4.1 s
  EXPECT_FALSE(On(10, 1));
  EXPECT_FALSE(On(10, 2));
  for (int k : {3, 4, 7}) EXPECT_TRUE(On(10, k)) << k;
  EXPECT_TRUE(CutAway());
  Seconds(2.0);  // 6.1 s
  EXPECT_TRUE(Back());
  EXPECT_FALSE(On(10, 4));
  EXPECT_TRUE(On(10, 6));

  manager->Level10DropBoos();
  // The drop has its own one-second delay, counted from this call and not from the pick-up.
  Seconds(0.9);
  EXPECT_FALSE(On(10, 5));
  Seconds(0.2);
  EXPECT_TRUE(On(10, 5));

  manager->killTheBoss();
  // This one has no delay, so it is checked without moving the clock.
  EXPECT_TRUE(On(10, 8));

  manager->IAmBoss();
  // The closing shot runs from 1 s to 4 s, and the win follows at 6 s, with the player already
  // back in control.
  Seconds(0.9);
  EXPECT_TRUE(Back());
  Seconds(0.2);  // 1.1 s
  EXPECT_TRUE(CutAway());
  EXPECT_TRUE(On(10, 9));
  Seconds(3.0);  // 4.1 s
  EXPECT_TRUE(Back());
  Seconds(1.8);  // 5.9 s
  EXPECT_FALSE(ui->gameWinScreen->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(ui->gameWinScreen->activeSelf());
  EXPECT_EQ(LastEventText(), "Mission 11 Completed");
}

TEST_F(JailAndBossTest, AStepPendingAfterTheLevelWasClearedIsSkippedWithOneLineEach) {
  PlayFrom(10);
  manager->IAmBoss();
  // Clearing empties the level's objective list while the scene's later steps are still waiting on
  // the clock.
  manager->ResetLevelData(false);
  // Capture starts after the clearing, so the count covers only what the pending steps report.
  test::LogCapture logs;
  Seconds(1.1);
  EXPECT_EQ(logs.Count("level 10 has no objective 9 (its mainObjectives holds 0): left alone"), 1);
  // The missing objective is skipped but the camera and controls still switch, which is why the
  // later step must run to hand them back.
  EXPECT_TRUE(CutAway());
  Seconds(3.0);
  EXPECT_TRUE(Back()) << "the scene runs to its end";
}

}  // namespace
