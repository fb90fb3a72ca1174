/*
 * Runs the chapter list: Start opens the buttons that the saved progress allows, and SelectChapter
 * or GoBack leaves through LoadScene, which covers the change with the loading dialog. Chapters
 * count from 1 while levels and buttons count from 0, so SelectChapter converts once and stores
 * the level both in the saved key and in DataHolderScript.
 */
#include "game/frontend/LevelSelectionManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/frontend/LevelRange.h"
#include "game/frontend/LockedButtons.h"
#include "game/session/DataHolderScript.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(LevelSelectionManager, Script) {
  type.Field("LoadingDialog", &LevelSelectionManager::LoadingDialog)
      .Field("_audioClip", &LevelSelectionManager::_audioClip)
      .Field("_audioSource", &LevelSelectionManager::_audioSource)
      .State("unlockedlevel", &LevelSelectionManager::unlockedlevel)
      .Field("levelbtns", &LevelSelectionManager::levelbtns)
      .Method("SelectChapter", &LevelSelectionManager::SelectChapter)
      .Method("GoBack", &LevelSelectionManager::GoBack)
      .Method("PlayClip", &LevelSelectionManager::PlayClip);
}

void LevelSelectionManager::Awake() { ScenetoLoad = nullptr; }

void LevelSelectionManager::Start() {
  unlockedlevel = PlayerPrefs::GetInt(SavedKeys::kLevelsDone);
  // Done once, so progress that changes while this page is up does not open more buttons.
  OpenLockedButtons(levelbtns, unlockedlevel);
  Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void LevelSelectionManager::SelectChapter(int chapterNum) {
  // A chapter needs both a button and a mission. With 20 buttons and 15 missions the limit is 15:
  // chapter 15 passes as index 14, while chapters 0 and 16 are refused.
  size_t chapters = std::min<size_t>(levelbtns.size(), kLastLevel + 1);
  if (!IsIndexIn(chapterNum - 1, chapters, "LevelSelectionManager.SelectChapter", "chapter")) return;
  PlayClip(0);
  PlayerPrefs::SetInt(SavedKeys::kCurrentLevel, chapterNum - 1);
  // The gameplay scene plays the level held here: the chapter chosen, not whatever was left.
  DataHolderScript::CurrLevelIndex = chapterNum - 1;
  LoadScene("GamePlay");
}

void LevelSelectionManager::GoBack() {
  PlayClip(0);
  LoadScene("MainSelection");
}

void LevelSelectionManager::PlayClip(int Clipno) {
  if (!IsIndexIn(Clipno, _audioClip.size(), "LevelSelectionManager.PlayClip", "clip")) return;
  // An object without a sound source stays silent, and the caller carries on.
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(_audioClip[Clipno]);
}

void LevelSelectionManager::LoadScene(const char* scene) {
  // The dialog goes up before the load begins, and the operation is kept in ScenetoLoad.
  // LoadingDialog has to be set in the scene, as it is used unchecked.
  LoadingDialog->SetActive(true);
  ScenetoLoad = SceneManager::LoadSceneAsync(scene);
}

}  // namespace gc
