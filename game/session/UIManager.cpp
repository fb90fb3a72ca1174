/*
 * Runs the gameplay interface from button presses and mission calls. Each way out of the scene
 * goes through StartLoading and the Loading coroutine, which sets up the LoadingHandler panel and
 * activates it. A mission's end goes through GameOverUI, which waits, shows the win or loss screen
 * once and then stops time. Progress and cash live in PlayerPrefs and CashBalance, while the level
 * being played is the static DataHolderScript::CurrLevelIndex, which outlives the scene.
 */
#include "game/session/LevelRules.h"
#include "game/session/UIManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/CashBalance.h"
#include "game/session/DataHolderScript.h"
#include "game/session/GameManager.h"
#include "game/session/LevelStats.h"
#include "game/session/LoadingHandler.h"
#include "game/session/MissionWinWrites.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(UIManager, Script) {
  type.Field("pauseScreen", &UIManager::pauseScreen)
      .Field("loadingScreen", &UIManager::loadingScreen)
      .Field("gameWinScreen", &UIManager::gameWinScreen)
      .Field("gameLoseScreen", &UIManager::gameLoseScreen)
      .Field("messageScreen", &UIManager::messageScreen)
      .Field("messages", &UIManager::messages)
      .Field("resetGameDataDialog", &UIManager::resetGameDataDialog)
      .Field("damageSprite", &UIManager::damageSprite)
      .Field("disableBtn", &UIManager::disableBtn)
      .Field("mobilePhoneBtn", &UIManager::mobilePhoneBtn)
      .Field("shootingControlsBtn", &UIManager::shootingControlsBtn)
      .Field("landingInstructionPanel", &UIManager::landingInstructionPanel)
      .Field("landingText", &UIManager::landingText)
      .Field("cashTextBox", &UIManager::cashTextBox)
      .Field("GamePlay_Bg", &UIManager::GamePlay_Bg)
      .Field("audioSource", &UIManager::audioSource)
      .Field("activeMusic", &UIManager::activeMusic)
      .Field("GamePlay_Ambient", &UIManager::GamePlay_Ambient)
      .Field("ambient_audioSource", &UIManager::ambient_audioSource)
      .Field("musicIcons", &UIManager::musicIcons)
      .Field("musicIconBg", &UIManager::musicIconBg)
      .Field("clickSound", &UIManager::clickSound)
      .Field("stopAudiosList", &UIManager::stopAudiosList)
      .Field("callingAudioClips", &UIManager::callingAudioClips)
      .Field("cashRewardTxt", &UIManager::cashRewardTxt)
      .Field("subtitle", &UIManager::subtitle)
      .Field("myAudio", &UIManager::myAudio)
      .Field("resultStatus", &UIManager::resultStatus)
      .Field("callInProgress", &UIManager::callInProgress)
      .Field("inGameCashCount", &UIManager::inGameCashCount)
      .Field("index", &UIManager::index)
      .Method("OnPause", &UIManager::OnPause)
      .Method("OnResume", &UIManager::OnResume)
      .Method("OnRestart", &UIManager::OnRestart)
      .Method("GoToMainMenu", &UIManager::GoToMainMenu)
      .Method("NextLevel", &UIManager::NextLevel)
      .Method("AfterGameDecision", &UIManager::AfterGameDecision)
      .Method("PlayBGMusic", &UIManager::PlayBGMusic)
      .Method("crossParmotion", &UIManager::crossParmotion)
      .Method("ShowCash", &UIManager::ShowCash)
      .Method("AddCivilianKillCash", &UIManager::AddCivilianKillCash)
      .Method("AddCivilianKillCashPickup", &UIManager::AddCivilianKillCashPickup)
      .Method("EnableDamageSprite", &UIManager::EnableDamageSprite)
      .Method("disableSprite", &UIManager::disableSprite)
      .Method("UnlockNextLevel", &UIManager::UnlockNextLevel);
}

namespace {
// Tracks use indexes 0 to 2; 3 means off and is also the index of the "off" icon, so musicIcons
// needs at least four entries.
constexpr int kMusicOff = 3;
constexpr int kLastLevel = LevelRules::kLastLevel;
}  // namespace

void UIManager::Awake() {
  instance = this;
  AsyncScene.reset();
}

void UIManager::Start() {
  ShowCash();
  if (!GamePlay_Ambient.empty()) {
    int pick = Random::Range(0, static_cast<int>(GamePlay_Ambient.size()));
    // A new clip stops the source's voice, so the city's loop starts again here.
    ambient_audioSource->SetClip(GamePlay_Ambient[static_cast<size_t>(pick)]);
    ambient_audioSource->Play();
  }
  // For throws on an index outside 0 to 14. Only levels 7 and 11 have a start message, entries 0
  // and 1, so a messages list that is too short makes at() throw there.
  if (int shown = LevelRules::For(DataHolderScript::CurrLevelIndex).startMessage; shown >= 0) {
    ui::Text* message = messageScreen->transform()->GetChild(0)->GetComponent<ui::Text>();
    message->SetText(messages.at(static_cast<size_t>(shown)));
  }
}

void UIManager::PlayClickSound() { myAudio->PlayOneShot(clickSound); }

void UIManager::ShowCash() { cashTextBox->SetText(std::to_string(CashBalance::Get())); }

// Each kill or pick-up banks its own cash once; the running total is only for this mission's tally.
void UIManager::AddKillCash(int cashAmt) {
  // Two kills worth 100 on a balance of 500 leave 700 banked and 200 in the tally. The tally must
  // not be paid out again at the win. Both sums go through CashBalance, and this one saturates
  // instead of overflowing.
  inGameCashCount = CashBalance::SaturatingSum(inGameCashCount, cashAmt);
  CashBalance::Add(cashAmt);
  ShowCash();
}

void UIManager::AddCivilianKillCash(int cashAmt) { AddKillCash(cashAmt); }
void UIManager::AddCivilianKillCashPickup(int cashAmt) { AddKillCash(cashAmt); }

void UIManager::EnableDamageSprite() {
  damageSprite->SetActive(true);
  // The method is named by a string, so the compiler will not notice if disableSprite is renamed.
  Invoke("disableSprite", 0.2f);
}

void UIManager::disableSprite() { damageSprite->SetActive(false); }

bool UIManager::PressCameFromMusicButton() const {
  // Nothing may have been pressed yet, hence the null test; the match depends on the button
  // object's exact name.
  GameObject* pressed = ui::EventSystem::current().lastPressedObject();
  return pressed && pressed->name() == "Music";
}

// Only a press on the music button moves the selection on; other callers apply the current one
// again. From -1, successive presses give tracks 0, 1 and 2, then 3, which shows the off icon,
// pauses the source and returns index to -1 so that the next press starts at track 0. With index
// at -1 and no press, activeMusic is used as it stands.
void UIManager::PlayBGMusic(bool isPlay) {
  if (PressCameFromMusicButton()) index += 1;
  bool turnedOff = false;
  if (index == kMusicOff) {
    musicIconBg->sprite = musicIcons.at(kMusicOff);
    index = -1;
    turnedOff = true;
  } else if (index != -1) {
    activeMusic = GamePlay_Bg.at(static_cast<size_t>(index));
    musicIconBg->sprite = musicIcons.at(static_cast<size_t>(index));
  }
  audioSource->SetClip(activeMusic);
  if (isPlay && !turnedOff)
    audioSource->Play();
  else
    audioSource->Pause();
}

void UIManager::SetAllSourcesMuted(bool muted) {
  // Individual mute settings are not remembered: unmuting clears the flag on each source found,
  // whoever set it.
  for (AudioSource* source : AudioSource::FindAll()) source->SetMute(muted);
}

void UIManager::OnPause() {
  Time::SetTimeScale(0.0f);
  PlayClickSound();
  GameManager::Instance()->gamePaused = true;
  pauseScreen->SetActive(true);
  SetAllSourcesMuted(true);
}

void UIManager::OnResume() {
  Time::SetTimeScale(1.0f);
  PlayClickSound();
  GameManager* manager = GameManager::Instance();
  manager->gamePaused = false;
  pauseScreen->SetActive(false);
  gameWinScreen->SetActive(false);
  // With a level active, gameOver keeps its value, so resuming does not revive a mission that has
  // already ended.
  if (!manager->activeLevel) manager->gameOver = false;
  SetAllSourcesMuted(false);
  audioSource->Play();
}

void UIManager::StartLoading(const std::string& sceneName) { StartCoroutine(Loading(sceneName)); }

void UIManager::OnRestart() {
  PlayClickSound();
  GameManager::Instance()->gameOver = false;
  StartLoading("GamePlay");
}

void UIManager::GoToMainMenu() {
  PlayClickSound();
  StartLoading("Menu");
}

void UIManager::NextLevel() {
  PlayClickSound();
  DataHolderScript::CurrLevelIndex += 1;
  StartLoading("GamePlay");
}

void UIManager::crossParmotion(std::string link) {
  PlayClickSound();
  // The engine opens only web and store links and logs any other link it refuses.
  Application::OpenURL(link);
}

// The name is taken by value so that the coroutine owns its copy; a reference could dangle once
// StartLoading's caller has returned.
Routine UIManager::Loading(std::string SceneToLoad) {
  // A scene the game does not hold (the menu, before the front end is in) would leave the
  // player on a full loading bar for ever: he stays where he is, and the panel still answers.
  if (SceneManager::BuildIndexOf(SceneToLoad) < 0) {
    Debug::LogWarning("scene \"" + SceneToLoad + "\" is not in the build list: the game stays where it is");
    co_return;
  }
  Time::SetTimeScale(1.0f);
  // The name has to be set before the panel is activated, because LoadingHandler::OnEnable reads
  // it at once and starts only one load.
  loadingScreen->GetComponent<LoadingHandler>()->nextScene = SceneToLoad;
  loadingScreen->SetActive(true);
  co_await NextFrame{};
}

void UIManager::UnlockNextLevel() {
  std::vector<PrefIntWrite> writes;
  // The list stays empty when the won level was not the newest one open.
  MissionWinWrites::AddNextLevelUnlock(WonLevelIndex(), writes);
  PlayerPrefs::SetInts(writes);
}

int UIManager::WonLevelIndex() {
  // This also changes the stored index, not just the result: 13 stays 13, so NextLevel can go on
  // to 14, while 14 becomes 0 and the next load of the gameplay scene finds 0.
  if (DataHolderScript::CurrLevelIndex > kLastLevel - 1) DataHolderScript::CurrLevelIndex = 0;
  return DataHolderScript::CurrLevelIndex;
}

Routine UIManager::GameOverUI(bool status, float timeDelay) {
  // Only the first results sequence of a scene acts: the old scene keeps running under the
  // loading screen, and a later win or loss must neither pay, unlock nor stop time again.
  if (resultsShown_) co_return;
  SetAllSourcesMuted(true);
  resultStatus = status;
  GameManager::Instance()->gameOver = true;
  co_await WaitForSeconds{timeDelay};
  // Several sequences can be waiting at once, since the flag is set only after the delay. The
  // first to wake shows its screen and the others stop here. It sets resultStatus again because a
  // later call may have overwritten it during the wait.
  if (resultsShown_) co_return;
  resultsShown_ = true;
  resultStatus = status;
  if (status)
    ShowWin();
  else
    ShowLoss();
  // Time stays stopped until Loading or OnResume sets the scale back to 1.
  Time::SetTimeScale(0.0f);
}

void UIManager::ShowWin() {
  GameManager* manager = GameManager::Instance();
  manager->ResetLevelData(true);
  // Completion is judged by levelNum because WonLevelIndex never returns 14; it folds the last
  // level to 0.
  bool gameCompleted = manager->levelNum == kLastLevel;
  (gameCompleted ? resetGameDataDialog : gameWinScreen)->SetActive(true);
  // The mission's kill cash was banked as it came in; the win pays the level's reward alone.
  int cashReward = manager->levelStatsRef->cashReward;
  // The reward, the unlock and the completion mark go out in one call. ShowCash has to follow it,
  // as it reads the balance back.
  PlayerPrefs::SetInts(MissionWinWrites::For(WonLevelIndex(), gameCompleted, cashReward));
  cashRewardTxt->SetText("YOU HAVE EARNED " + std::to_string(cashReward) + " CASH REWARD");
  ShowCash();
  Analytics::NewProgressionEvent(ProgressionStatus::Complete,
                                 "Mission " + std::to_string(manager->GALevel) + " Completed");
}

void UIManager::ShowLoss() {
  GameManager* manager = GameManager::Instance();
  gameLoseScreen->SetActive(true);
  // There may be no active player, so the pointer is tested before he is hidden.
  if (GameObject* player = manager->activePlayer().get()) player->SetActive(false);
  manager->ResetLevelData(false);
  Analytics::NewProgressionEvent(ProgressionStatus::Fail, "Mission " + std::to_string(manager->GALevel) + " Failed");
}

void UIManager::AfterGameDecision(bool reset) {
  if (!reset) {
    resetGameDataDialog->SetActive(false);
    StartLoading("GamePlay");
    return;
  }
  // A reset clears progress only; the cash balance and bought items are not in this list. The
  // static index is cleared as well, or the reloaded scene would still use the old level.
  PlayerPrefs::SetInts({{SavedKeys::kLevelsDone, 0}, {SavedKeys::kGameCompleted, 0}, {SavedKeys::kCurrentLevel, 0}});
  DataHolderScript::CurrLevelIndex = 0;
  PlayerPrefs::Save();
  StartLoading("GamePlay");
  resetGameDataDialog->SetActive(false);
}

void UIManager::ResetClassValues() { instance = nullptr; }

}  // namespace gc
