/*
 * Runs the UI manager through whole missions: starting, earning cash, pausing, winning, losing and
 * loading the next scene. Tests start a level with Play, start the results coroutine with Results,
 * and move the simulated clock with Seconds before reading panels, saved keys, audio and
 * analytics. A finished results sequence sets the time scale to zero, so scaled waits stand still
 * until something such as NextLevel, OnResume or the reset dialog starts time again. Tests that
 * check delays therefore look just before and just after the expected moment.
 */
#include <limits>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/session/SavedKeys.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

class UIManagerTest : public test::MissionFixture {
 protected:
  // Starts a level and lets the hero in, so the mission is under way.
  void Play(int level) {
    StartAt(level);
    Seconds(0.3);
  }
  // Returns at once with the sequence still waiting. What it does before its delay, such as
  // setting gameOver and muting the music, can be checked immediately; the panels and payments
  // need Seconds to pass the delay.
  void Results(bool win, float delay) { ui->StartCoroutine(ui->GameOverUI(win, delay)); }
  int Saved(const char* key) { return PlayerPrefs::GetInt(key); }
};

TEST_F(UIManagerTest, StartShowsTheSavedCashPicksAnAmbientLoopAndTheLevelMessage) {
  PlayerPrefs::SetInt(SavedKeys::kCashReward, 1234);
  Play(7);
  EXPECT_EQ(ui->cashTextBox->text(), "1234");
  ASSERT_TRUE(ambient->clip());
  // Either loop is accepted because the test does not fix which of the two is picked.
  EXPECT_TRUE(ambient->clip() == ui->GamePlay_Ambient[0] || ambient->clip() == ui->GamePlay_Ambient[1]);
  EXPECT_TRUE(ambient->isPlaying()) << "the city's loop is heard from the start";
  auto* message = ui->messageScreen->transform()->GetChild(0)->GetComponent<ui::Text>();
  EXPECT_EQ(message->text(), "Reach the docks");
}

TEST_F(UIManagerTest, EachKillBanksItsOwnCashOnceAndTheWinPaysOnlyTheLevelReward) {
  PlayerPrefs::SetInt(SavedKeys::kCashReward, 50);
  Play(2);
  ui->AddCivilianKillCash(100);
  // Kill cash is saved at the moment of the kill: 50 + 100 gives 150, and the pickup variant
  // brings it to 250. The in-game count of 200 leaves out the 50 held before the level.
  EXPECT_EQ(Saved("CashReward"), 150);
  ui->AddCivilianKillCashPickup(100);
  EXPECT_EQ(Saved("CashReward"), 250);
  EXPECT_EQ(ui->inGameCashCount, 200);
  EXPECT_EQ(ui->cashTextBox->text(), "250");

  Results(true, 0.5f);
  Seconds(0.6);
  // The win adds just the level's 300 to the 250 already saved. Paying the 200 of kill cash again
  // would give 750.
  EXPECT_EQ(Saved("CashReward"), 250 + 300);
  EXPECT_EQ(ui->cashRewardTxt->text(), "YOU HAVE EARNED 300 CASH REWARD");
  EXPECT_EQ(ui->cashTextBox->text(), "550");
}

TEST_F(UIManagerTest, CashNearTheLimitStopsThereOnKillsAndWins) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The first kill fits, leaving room for 50 more. The second would pass the limit by 50, so the
  // balance stops at kMax, and the win reward then has nothing left to add.
  PlayerPrefs::SetInt(SavedKeys::kCashReward, kMax - 150);
  Play(0);
  ui->AddCivilianKillCash(100);
  EXPECT_EQ(Saved("CashReward"), kMax - 50);
  ui->AddCivilianKillCash(100);
  EXPECT_EQ(Saved("CashReward"), kMax);
  Results(true, 0.1f);
  Seconds(0.2);
  EXPECT_EQ(Saved("CashReward"), kMax);
}

TEST_F(UIManagerTest, OnlyTheLevelOfItsOwnIndexRaisesLevelsDone) {
  // Winning level 5 with 5 done raises the count to 6, but replaying level 3 leaves it at 5. At
  // index 14 the count stays at 14 and the current index returns to 0. The other rows keep their
  // index, because moving on to the next level is left to NextLevel.
  struct Case {
    int current, levelsDone, expectedDone, expectedCurrent;
  } cases[] = {{13, 13, 14, 13}, {3, 5, 5, 3}, {5, 5, 6, 5}, {14, 14, 14, 0}, {0, 0, 1, 0}};
  for (const Case& c : cases) {
    DataHolderScript::CurrLevelIndex = c.current;
    PlayerPrefs::SetInt(SavedKeys::kLevelsDone, c.levelsDone);
    ui->UnlockNextLevel();
    EXPECT_EQ(Saved("LevelsDone"), c.expectedDone) << "level " << c.current;
    EXPECT_EQ(DataHolderScript::CurrLevelIndex, c.expectedCurrent) << "level " << c.current;
  }
}

TEST_F(UIManagerTest, AWinClosesTheLevelUnlocksTheNextStopsTimeAndReports) {
  PlayerPrefs::SetInt(SavedKeys::kLevelsDone, 13);
  Play(13);
  Results(true, 2.0f);
  EXPECT_TRUE(manager->gameOver);
  EXPECT_TRUE(music->mute());
  // The delay is 2.0 s, so the win panel must still be hidden at 1.9 s and visible at 2.1 s.
  Seconds(1.9);
  EXPECT_FALSE(ui->gameWinScreen->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(ui->gameWinScreen->activeSelf());
  EXPECT_FALSE(levels[13]->gameObject()->activeSelf());
  EXPECT_FALSE(manager->activeLevel);
  EXPECT_EQ(Saved("LevelsDone"), 14);
  // Index 13 is not the last level, so the completion flag stays clear even though LevelsDone
  // reaches 14.
  EXPECT_EQ(Saved("GameCompleted"), 0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Event texts count missions from one while indices count from zero, so index 13 is reported as
  // Mission 14.
  EXPECT_EQ(LastEventText(), "Mission 14 Completed");
  EXPECT_EQ(Analytics::sentEvents().back().status, ProgressionStatus::Complete);
}

TEST_F(UIManagerTest, WinningTheLastLevelOffersTheResetAndTheResetKeepsCashAndItems) {
  PlayerPrefs::SetInt(SavedKeys::kLevelsDone, 14);
  PlayerPrefs::SetInt(SavedKeys::kCurrentLevel, 14);
  // An owned item is stored before the win so that the reset can be shown to leave it alone.
  PlayerPrefs::SetInt(SavedKeys::Gun(3).c_str(), 1);
  Play(14);
  Results(true, 0.5f);
  Seconds(0.6);
  EXPECT_TRUE(ui->resetGameDataDialog->activeSelf());
  EXPECT_FALSE(ui->gameWinScreen->activeSelf());
  EXPECT_EQ(Saved("GameCompleted"), 1);
  EXPECT_EQ(DataHolderScript::CurrLevelIndex, 0) << "moved before the dialog is answered";
  EXPECT_EQ(Saved("LevelsDone"), 14);
  EXPECT_EQ(LastEventText(), "Mission 15 Completed");
  int cash = Saved("CashReward");
  // No cash was saved beforehand, so the whole balance is this level's reward. It is kept in a
  // local to compare with the balance after the reset.
  EXPECT_EQ(cash, 1500);

  ui->AfterGameDecision(true);
  EXPECT_FALSE(ui->resetGameDataDialog->activeSelf());
  EXPECT_EQ(Saved("LevelsDone"), 0);
  EXPECT_EQ(Saved("GameCompleted"), 0);
  EXPECT_EQ(Saved("CurrentLevel"), 0);
  EXPECT_EQ(Saved("CashReward"), cash);
  EXPECT_EQ(PlayerPrefs::GetInt("Gun3"), 1);
  EXPECT_TRUE(ui->loadingScreen->activeSelf());
  EXPECT_EQ(loading->nextScene, "GamePlay");
  // The win had stopped time; accepting the reset must start it again as the loading screen opens.
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(UIManagerTest, ALossHidesTheControlledObjectAndKeepsTheLevelObject) {
  Play(4);
  GameObject* car = Create("Car");
  // The car becomes the controlled object, so the loss must hide it and not the hero.
  manager->SetActivePlayer(car);
  Results(false, 1.0f);
  Seconds(1.1);
  EXPECT_TRUE(ui->gameLoseScreen->activeSelf());
  EXPECT_FALSE(car->activeSelf());
  EXPECT_TRUE(hero->activeSelf()) << "the hero was not the controlled object";
  // This differs from a win, which switches the level object off. The objectives list is emptied
  // all the same.
  EXPECT_TRUE(levels[4]->gameObject()->activeSelf());
  EXPECT_TRUE(manager->levelObjectives.empty());
  EXPECT_EQ(LastEventText(), "Mission 5 Failed");
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(UIManagerTest, OnlyTheFirstResultsSequenceToFinishActs) {
  PlayerPrefs::SetInt(SavedKeys::kLevelsDone, 2);
  Play(2);
  // The loss is due at 1.0 s. The win starts at 0.1 s with a 0.2 s wait, so it is due at about 0.3
  // s and has acted by the check at 0.35 s.
  Results(false, 1.0f);
  Seconds(0.1);
  Results(true, 0.2f);
  Seconds(0.25);
  EXPECT_TRUE(ui->gameWinScreen->activeSelf()) << "the win finished its wait first";
  int cash = Saved("CashReward");
  Seconds(1.0);  // time is stopped: nothing pending may go on
  // Loading starts time again, and with it the loss sequence, which had about 0.65 s of its wait
  // left. The 0.9 s below is long enough for it to finish, so the hidden lose panel shows that it
  // ended without acting.
  ui->NextLevel();
  Seconds(0.9);  // under the loading screen the old scene runs again
  EXPECT_FALSE(ui->gameLoseScreen->activeSelf());

  // A sequence started under the loading screen ends silently too.
  Results(true, 0.1f);
  Seconds(0.3);
  EXPECT_EQ(Saved("CashReward"), cash);
  EXPECT_EQ(Saved("LevelsDone"), 3);
  // Three sequences were started in this test, but exactly one result may be reported.
  EXPECT_EQ(EventCount(ProgressionStatus::Complete), 1);
  EXPECT_EQ(EventCount(ProgressionStatus::Fail), 0);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(UIManagerTest, TheMusicButtonCyclesThreeTracksAndOff) {
  Play(1);
  // Each row is one press. The fourth press keeps track2 as the clip but stops it and shows the
  // off icon, and the fifth wraps round to the first track.
  struct Step {
    const char* clip;
    int icon;
    bool playing;
  } steps[] = {
      {"track0", 0, true}, {"track1", 1, true}, {"track2", 2, true}, {"track2", 3, false}, {"track0", 0, true}};
  for (const Step& step : steps) {
    ASSERT_TRUE(ui::EventSystem::current().Click(musicButton));
    EXPECT_EQ(music->clip()->name(), step.clip);
    EXPECT_EQ(musicImage->sprite, icons[step.icon]);
    EXPECT_EQ(music->isPlaying(), step.playing);
  }
  EXPECT_EQ(ui->index, 0);
}

TEST_F(UIManagerTest, PauseMutesEverySourceAndFreezesTimeUntilResume) {
  Play(1);
  manager->FirstInstuctionPanelOff();
  GameObject* parked = Create("ParkedRadio");
  auto* radio = parked->AddComponent<AudioSource>();
  // The radio is switched off before the pause, so the test also covers sources on inactive
  // objects, which a search of active objects alone would miss.
  parked->SetActive(false);
  ui->OnPause();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(manager->gamePaused);
  EXPECT_TRUE(ui->pauseScreen->activeSelf());
  for (AudioSource* source : {music, ambient, clicks, radio}) EXPECT_TRUE(source->mute());

  ui->OnResume();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(manager->gamePaused);
  EXPECT_FALSE(ui->pauseScreen->activeSelf());
  for (AudioSource* source : {music, ambient, clicks, radio}) EXPECT_FALSE(source->mute());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(UIManagerTest, ResumeClearsTheMissionEndOnlyWhenNoLevelIsActive) {
  Play(1);
  // The flag is set by hand while level 1 is still active, so resuming must keep it.
  // ResetLevelData then leaves no active level, and the next resume clears it.
  manager->gameOver = true;
  ui->OnResume();
  EXPECT_TRUE(manager->gameOver);
  manager->ResetLevelData(true);
  ui->OnResume();
  EXPECT_FALSE(manager->gameOver);
}

TEST_F(UIManagerTest, PromotionLinksOpenOnlyWebAndStorePages) {
  Play(1);
  // The scheme decides: http, https and market links open, while other schemes and an empty link
  // open nothing and log a refusal.
  struct Case {
    const char* link;
    bool opened;
  } cases[] = {{"https://example.org/games", true},
               {"http://example.org", true},
               {"market://details?id=com.example.game", true},
               {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},
               {"", false}};
  for (const Case& c : cases) {
    Application::ClearOpenedUrls();
    // Both the list of opened pages and the log capture start afresh for each link, so a refusal
    // logged for one row cannot satisfy the next.
    test::LogCapture logs;
    ui->crossParmotion(c.link);
    EXPECT_EQ(Application::openedUrls().size(), c.opened ? 1u : 0u) << c.link;
    EXPECT_EQ(logs.Contains("refused"), !c.opened) << c.link;
  }
}

TEST_F(UIManagerTest, NextLevelAdvancesTheIndexAndLoadsTheGameplaySceneBehindTheBar) {
  Play(5);
  // Pausing first stops time, which shows that NextLevel restarts it; a loading bar driven by
  // scaled time would otherwise never fill.
  ui->OnPause();
  ui->NextLevel();
  EXPECT_EQ(DataHolderScript::CurrLevelIndex, 6);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(ui->loadingScreen->activeSelf());
  EXPECT_EQ(loading->nextScene, "GamePlay");
  // The scene change must fall between 4.8 s and 5.1 s. GameManager marks the old scene and
  // NextGamePlay the new one.
  Seconds(4.8);
  EXPECT_NE(GameObject::Find("GameManager"), nullptr) << "the bar has not filled yet";
  Seconds(0.3);
  EXPECT_EQ(GameObject::Find("GameManager"), nullptr);
  EXPECT_NE(GameObject::Find("NextGamePlay"), nullptr);
}

TEST_F(UIManagerTest, ASceneTheGameDoesNotHoldIsRefusedBeforeTheLoadingScreenAndThePanelStillAnswers) {
  Play(2);
  // The pause gives the refused load something to disturb: its panel and the stopped time must
  // both be unchanged afterwards.
  ui->OnPause();
  test::LogCapture logs;
  ui->StartCoroutine(ui->Loading("Nowhere"));
  Frames(2);
  EXPECT_FALSE(ui->loadingScreen->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the paused game stays paused";
  EXPECT_TRUE(ui->pauseScreen->activeSelf());
  // The refused scene is named in the log once, not again on the second frame.
  EXPECT_EQ(logs.Count("Nowhere"), 1);
  EXPECT_NE(GameObject::Find("GameManager"), nullptr);

  // The same panel's other buttons still work.
  ui->OnResume();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->pauseScreen->activeSelf());
  ui->OnRestart();
  EXPECT_TRUE(ui->loadingScreen->activeSelf());
  EXPECT_EQ(loading->nextScene, "GamePlay");
}

}  // namespace
