/*
 * Runs the mission list, from saved progress to the hand-over of the chosen level. Start reads the
 * progress and preselects a level, FixedUpdate keeps the buttons open up to that progress, and
 * SelectLevel stores a choice in DataHolderScript before PlayButton saves it and shows the loading
 * screen. CurrLevelIndex is therefore the state shared by these steps and has to be set before
 * PlayButton runs.
 */
#include "game/frontend/LevelSelection.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/ClickSound.h"
#include "game/frontend/LevelRange.h"
#include "game/frontend/LockedButtons.h"
#include "game/session/DataHolderScript.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(LevelSelection, Script) {
  type.Field("nextButtonSound", &LevelSelection::nextButtonSound)
      .Field("backButtonSound", &LevelSelection::backButtonSound)
      .Field("audioSource", &LevelSelection::audioSource)
      .Field("cashText", &LevelSelection::cashText)
      .Field("LevelButtons", &LevelSelection::LevelButtons)
      .Field("LoadingScreen", &LevelSelection::LoadingScreen)
      .Field("LevelOpen", &LevelSelection::LevelOpen)
      .Field("chapterPage", &LevelSelection::chapterPage)
      .Method("SelectLevel", &LevelSelection::SelectLevel)
      .Method("PlayButton", &LevelSelection::PlayButton)
      .Method("BackButton", &LevelSelection::BackButton)
      .Method("crossParmotion", &LevelSelection::crossParmotion)
      .Method("ShowChapters", &LevelSelection::ShowChapters);
}

// Returns the known instance, else one found in the scene, else a new object made for the purpose,
// so the result is not null. The created one has none of the references that a scene would fill
// in.
LevelSelection* LevelSelection::Instance() {
  if (instance) return instance.get();
  if (auto* found = FindObjectOfType<LevelSelection>()) {
    instance = found;
    return found;
  }
  instance = GameObject::Create("_LevelSlection")->AddComponent<LevelSelection>();
  return instance.get();
}

void LevelSelection::Awake() { instance = this; }

void LevelSelection::Start() {
  Time::SetTimeScale(1.0f);
  // LevelOpen keeps the saved number as it is, while the level to play is clamped: a saved 15
  // still opens the buttons but selects mission 14.
  LevelOpen = PlayerPrefs::GetInt(SavedKeys::kLevelsDone);
  // A saved progress beyond the last mission (or below the first) still starts a real one.
  DataHolderScript::CurrLevelIndex = ClampLevel(LevelOpen, "LevelsDone");
  cashText->SetText(std::to_string(PlayerPrefs::GetInt(SavedKeys::kCashReward)));
  // The sound source on this object replaces whatever reference the scene had set.
  audioSource = GetComponent<AudioSource>();
}

// Repeating this on each fixed step does no harm, as it only unlocks, and a raised LevelOpen shows
// on the next step.
void LevelSelection::FixedUpdate() { OpenLockedButtons(LevelButtons, LevelOpen); }

void LevelSelection::SelectLevel(int Index) {
  // This checks only that the button exists; whether its level is open rests on the button being
  // pressable.
  if (!IsIndexIn(Index, LevelButtons.size(), "LevelSelection.SelectLevel", "level button")) return;
  DataHolderScript::CurrLevelIndex = Index;
  PlayButton();
  PlayClick(audioSource, nextButtonSound);
}

// Works without SelectLevel too, and then plays the level that Start selected. It loads no scene
// itself: activating LoadingScreen is the last thing it does for the player.
void LevelSelection::PlayButton() {
  PlayClick(audioSource, nextButtonSound);
  PlayerPrefs::SetInt(SavedKeys::kCurrentLevel, DataHolderScript::CurrLevelIndex);
  LoadingScreen->SetActive(true);
  Analytics::NewProgressionEvent(ProgressionStatus::Start,
                                 "Level " + std::to_string(DataHolderScript::CurrLevelIndex) + " Started");
}

void LevelSelection::BackButton() {
  PlayClick(audioSource, backButtonSound);
  SceneManager::LoadScene("Store");
}

void LevelSelection::crossParmotion(std::string packageName) { Application::OpenURL(packageName); }

void LevelSelection::ShowChapters(bool show) {
  PlayClick(audioSource, show ? nextButtonSound : backButtonSound);
  if (chapterPage) chapterPage->SetActive(show);
}

}  // namespace gc
