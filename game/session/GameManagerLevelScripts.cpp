// The mission controller's level scripts: what counted kills, wrecked police cars and the level
// zones do, and the timed camera and results sequences they start. Which level does what is in
// LevelRules; the waits are game time, so a pause or a results screen holds them.
#include "engine/core/Log.h"
#include "game/session/GameManager.h"
#include "game/session/LevelRules.h"
#include "game/session/UIManager.h"

namespace gc {

void GameManager::killingGangstarCount() {
  ++enemyCount;
  const LevelRules& rules = LevelRules::For(levelNum);
  if (rules.killEvent == KillEvent::None || enemyCount < rules.killsForEvent) return;
  switch (rules.killEvent) {
    case KillEvent::Level0Complete: StartCoroutine(Level0Complete()); break;
    case KillEvent::LevelComplete: StartCoroutine(LevelComplete()); break;
    case KillEvent::PoliceVanOut: StartCoroutine(PoliceVanOut()); break;
    case KillEvent::KeyPickCamOn: KeyPickCamOn(); break;
    case KillEvent::None: break;
  }
}

// The second kind of kill moves only the levels that end on a count of kills.
void GameManager::killingCounter() {
  ++enemyCount;
  const LevelRules& rules = LevelRules::For(levelNum);
  if (rules.killEvent == KillEvent::LevelComplete && enemyCount >= rules.killsForEvent) StartCoroutine(LevelComplete());
}

void GameManager::DestoryPoliceCarCount() {
  ++policeCarCount;
  const LevelRules& rules = LevelRules::For(levelNum);
  if (rules.policeCarsToOpen > 0 && policeCarCount >= rules.policeCarsToOpen)
    for (int k : rules.objectivesOpenedByPoliceCars) SetObjective(k, true);
  if (rules.policeCarsToWin > 0 && policeCarCount >= rules.policeCarsToWin) Win(2.0f);
}

void GameManager::DestoryMiltraybaseCamp() {
  if (!LevelRules::For(levelNum).campEndsLevel) {
    Debug::LogWarning("the army camp ends no part of level " + std::to_string(levelNum) + ": ignored");
    return;
  }
  if (policeCarCount > 3 && enemyCount > 4) Win(2.0f);
}

void GameManager::Level0GangFightCall() {
  if (LevelRules::For(levelNum).winsAtSafeCivilian) StartCoroutine(Level0Complete());
}

void GameManager::PoliceVanIn() { StartCoroutine(Level2CompleteWork()); }

void GameManager::Level2Complete() {
  if (!LevelRules::For(levelNum).vanEndsLevel) {
    Debug::LogWarning("the police van ends no part of level " + std::to_string(levelNum) + ": ignored");
    return;
  }
  StartCoroutine(Level2CompleteWork());
}

void GameManager::PickVehicle() { SetObjective(1, true); }

void GameManager::DropVehicle() {
  SetObjective(1, false);
  Win(1.0f);
}

Routine GameManager::Level0Complete() {
  co_await WaitForSeconds{1.0f};
  Win(1.0f);
}

Routine GameManager::LevelComplete() {
  co_await WaitForSeconds{0.5f};
  Fade(true);
  co_await WaitForSeconds{1.0f};
  SetObjective(1, false);
  Fade(false);
  Back();
  Win(1.0f);
}

// The police van drives out: the shot of it holds the camera for five seconds.
Routine GameManager::PoliceVanOut() {
  SetObjective(1, true);
  co_await WaitForSeconds{0.2f};
  for (int k : {3, 4, 5}) SetObjective(k, true);
  CutAway();
  co_await WaitForSeconds{5.0f};
  SetObjective(5, false);
  Back();
}

Routine GameManager::Level2CompleteWork() {
  co_await WaitForSeconds{1.0f};
  Win(1.0f);
}

void GameManager::CutAway() {
  CameraScript->SetActive(false);
  SetCanvas(false);
}

void GameManager::Back() {
  CameraScript->SetActive(true);
  SetCanvas(true);
}

void GameManager::Win(float delay) { uiManRef->StartCoroutine(uiManRef->GameOverUI(true, delay)); }

}  // namespace gc
