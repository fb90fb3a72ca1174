// The mission controller's tank boarding and leaving, each behind the black screen.
#include "engine/physics/Rigidbody.h"
#include "game/session/GameManager.h"
#include "game/session/HeroControls.h"
#include "game/session/VehicleSeat.h"
#include "kits/driving/FollowCamera.h"
#include "kits/driving/GameInterface.h"

namespace gc {
namespace {

constexpr int kTankExitChild = 0;        // of the boarding zone: where the hero steps out
constexpr float kTankOutSeconds = 1.5f;  // the tank's exit swaps and clears sooner than the others

void Show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

// The tank of a boarding zone: the object whose body carries the zone (the scene may group the
// tanks under a parent of their own).
GameObject* TankOf(GameObject* zone) {
  auto* body = zone ? zone->GetComponentInParent<Rigidbody>() : nullptr;
  return body ? body->gameObject() : nullptr;
}

// The tank's controls, sound and body as the hero boards it or leaves it.
void Board(GameObject* tank, bool boarded) {
  if (auto* body = tank->GetComponent<Rigidbody>()) body->SetIsKinematic(!boarded);
  if (auto* seat = tank->GetComponent<VehicleSeat>()) seat->SetBoarded(boarded);
}

}  // namespace

void GameManager::LeaveShootingMode() {
  // Only the hero has a shooting mode: a car or vehicle in control is left as it is.
  if (auto* hero = m_activePlayer ? m_activePlayer->GetComponent<HeroControls>() : nullptr) hero->LeaveShootingMode();
}

void GameManager::tankBtnOn(GameObject* tempTank) { detectedtank = tempTank; }

void GameManager::DriveTank() {
  GameObject* tank = TankOf(detectedtank.get());
  if (!tank || tankBusy_ || tankDriving_ || heliBusy_ || heliFlying_ ||
      m_activePlayer.get() != mainPlayers->gameObject())
    return;
  tankBusy_ = true;
  EndJetpackFlight();
  Fade(true);
  Show(btnTank, false);
  StartCoroutine(TankControlOn(detectedtank));
  LeaveShootingMode();
}

Routine GameManager::TankControlOn(Ref<GameObject> t) {
  co_await WaitForSeconds{kFadeInSeconds};
  GameObject* tank = TankOf(t.get());
  if (!tank) {
    tankBusy_ = false;
    Fade(false);
    co_return;
  }
  mainPlayers->gameObject()->SetActive(false);
  SetActivePlayer(tank);
  Show(gameUiController->playerControl, false);
  Show(gameUiController->tankControl, true);
  Board(tank, true);
  FollowHero(false, CameraScript->GetComponent<TankCameraSmoothFollow>(), tank->transform());
  co_await WaitForSeconds{kFadeOutSeconds};
  tankBusy_ = false;
  tankDriving_ = true;
  Fade(false);
}

void GameManager::DriveTankOff() {
  if (!tankDriving_ || tankBusy_) return;
  tankDriving_ = false;
  tankBusy_ = true;
  Fade(true);
  StartCoroutine(TankControllOff(detectedtank));
}

Routine GameManager::TankControllOff(Ref<GameObject> t) {
  co_await WaitForSeconds{kTankOutSeconds};
  Show(gameUiController->tankControl, false);
  if (GameObject* tank = TankOf(t.get())) Board(tank, false);
  FollowHero(true, CameraScript->GetComponent<TankCameraSmoothFollow>(), nullptr);
  GameObject* hero = mainPlayers->gameObject();
  if (t) {
    Transform* zone = t->transform();
    mainPlayers->SetPosition((zone->childCount() > kTankExitChild ? zone->GetChild(kTankExitChild) : zone)->position());
  }
  SetActivePlayer(hero);
  hero->SetActive(true);
  Show(gameUiController->playerControl, true);
  co_await WaitForSeconds{kTankOutSeconds};
  tankBusy_ = false;
  Fade(false);
}

}  // namespace gc
