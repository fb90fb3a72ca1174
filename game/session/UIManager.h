#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AsyncOperation;
class AudioSource;
namespace ui {
class Image;
class Sprite;
class Text;
}  // namespace ui

// The gameplay scene's interface: cash, the damage flash, level messages, the music, pause and
// resume, the results that end every mission, unlocking the next level, the end-of-game reset
// dialog and the hand-over to the loading screen. Sits beside the GameManager.
class UIManager : public Script {
 public:
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<UIManager> instance;

  // --- scene configuration ---
  Ref<GameObject> pauseScreen;
  Ref<GameObject> loadingScreen;
  Ref<GameObject> gameWinScreen;
  Ref<GameObject> gameLoseScreen;
  Ref<ui::Image> messageScreen;
  std::vector<std::string> messages;
  Ref<GameObject> resetGameDataDialog;
  Ref<GameObject> damageSprite;
  std::vector<Ref<GameObject>> disableBtn;
  Ref<GameObject> mobilePhoneBtn;
  Ref<GameObject> shootingControlsBtn;
  Ref<GameObject> landingInstructionPanel;
  Ref<GameObject> landingText;
  Ref<ui::Text> cashTextBox;
  std::vector<ClipPtr> GamePlay_Bg;
  Ref<AudioSource> audioSource;
  ClipPtr activeMusic;
  std::vector<ClipPtr> GamePlay_Ambient;
  Ref<AudioSource> ambient_audioSource;
  std::vector<std::shared_ptr<ui::Sprite>> musicIcons;
  Ref<ui::Image> musicIconBg;
  ClipPtr clickSound;
  std::vector<Ref<AudioSource>> stopAudiosList;
  std::vector<ClipPtr> callingAudioClips;
  Ref<ui::Text> cashRewardTxt;
  Ref<GameObject> subtitle;
  Ref<AudioSource> myAudio;

  // --- state ---
  bool resultStatus = false;
  std::shared_ptr<AsyncOperation> AsyncScene;
  bool callInProgress = false;
  int inGameCashCount = 0;
  int index = -1;  // selected music track; -1 = none chosen

  void Awake() override;
  void Start() override;

  // Bound to buttons.
  void OnPause();
  void OnResume();
  void OnRestart();
  void GoToMainMenu();
  void NextLevel();
  void AfterGameDecision(bool reset);
  void PlayBGMusic(bool isPlay);
  void crossParmotion(std::string link);

  // Called by the mission and the world.
  void ShowCash();
  void AddCivilianKillCash(int cashAmt);
  void AddCivilianKillCashPickup(int cashAmt);
  void EnableDamageSprite();
  void disableSprite();
  Routine GameOverUI(bool status, float timeDelay);
  void UnlockNextLevel();
  // The level just won, counted from 0; an index past the last but one reads as 0.
  static int WonLevelIndex();
  Routine Loading(std::string SceneToLoad);

  void PlayClickSound();
  // True once a results sequence of this scene has shown its screen.
  bool resultsShown() const { return resultsShown_; }

 private:
  void AddKillCash(int cashAmt);
  void ShowWin();
  void ShowLoss();
  void SetAllSourcesMuted(bool muted);
  void StartLoading(const std::string& sceneName);
  bool PressCameFromMusicButton() const;

  bool resultsShown_ = false;
};

}  // namespace gc
