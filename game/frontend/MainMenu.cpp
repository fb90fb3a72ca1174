/*
 * Answers the main menu's buttons: a handler plays the click sound first, then shows or hides a
 * panel, quits, or opens an address. Start has to run before them, because it fetches the
 * AudioSource they pass to PlayClick and registers this object as the shared instance. Quitting by
 * button takes two steps, ExitButton to show exitPanel and then Yes or NO, while Update handles
 * the Escape key separately.
 */
#include "game/frontend/MainMenu.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "game/frontend/ClickSound.h"

namespace gc {

GC_REFLECT(MainMenu, Script) {
  type.Field("clickSound", &MainMenu::clickSound)
      .Field("settingsPanel", &MainMenu::settingsPanel)
      .Field("myAudio", &MainMenu::myAudio)
      .Field("exitPanel", &MainMenu::exitPanel)
      .Field("LoadingDailog", &MainMenu::LoadingDailog)
      .Field("player", &MainMenu::player)
      .Field("rateUsLink", &MainMenu::rateUsLink)
      .Field("moreGamesLink", &MainMenu::moreGamesLink)
      .Method("PlayButton", &MainMenu::PlayButton)
      .Method("ExitButton", &MainMenu::ExitButton)
      .Method("Yes", &MainMenu::Yes)
      .Method("NO", &MainMenu::NO)
      .Method("RateUsButton", &MainMenu::RateUsButton)
      .Method("MoreGamesButton", &MainMenu::MoreGamesButton)
      .Method("crossParmotion", &MainMenu::crossParmotion);
}

// Creates a bare menu object when none is registered; its panels, clip and links stay unset until
// someone assigns them.
MainMenu* MainMenu::Instance() {
  if (!instance) instance = GameObject::Create("MainMenu")->AddComponent<MainMenu>();
  return instance.get();
}

void MainMenu::Start() {
  instance = this;
  // The time scale is global, so a pause left over from play would otherwise carry on here.
  Time::SetTimeScale(1.0f);
  myAudio = GetComponent<AudioSource>();
  if (player)
    if (auto* animator = player->GetComponent<Animator>()) animator->SetBool("Riffle", true);
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Menu");
}

void MainMenu::Update() {
  // Read each frame: a key press can fall between two physics steps. While the settings are
  // open the key closes them instead (their panel's cancel), so a player never quits by mistake.
  if (settingsPanel && settingsPanel->activeInHierarchy()) return;
  if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

void MainMenu::PlayButton() {
  PlayClick(myAudio, clickSound);
  LoadingDailog->SetActive(true);
}

void MainMenu::ExitButton() {
  PlayClick(myAudio, clickSound);
  exitPanel->SetActive(true);
}

void MainMenu::Yes() {
  PlayClick(myAudio, clickSound);
  Application::Quit();
}

void MainMenu::NO() {
  PlayClick(myAudio, clickSound);
  exitPanel->SetActive(false);
}

void MainMenu::RateUsButton() {
  PlayClick(myAudio, clickSound);
  Application::OpenURL(rateUsLink);
}

void MainMenu::MoreGamesButton() {
  PlayClick(myAudio, clickSound);
  Application::OpenURL(moreGamesLink);
}

// Despite its name, packageName goes to OpenURL unchanged, so the caller has to pass a full
// address.
void MainMenu::crossParmotion(std::string packageName) {
  PlayClick(myAudio, clickSound);
  Application::OpenURL(packageName);
}

// The next Instance call then makes a new menu, unless a menu's Start has registered itself first.
void MainMenu::ResetClassValues() { instance = nullptr; }

}  // namespace gc
