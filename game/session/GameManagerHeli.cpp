// The mission controller's helicopter boarding and leaving, each behind the black screen.
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/GameManager.h"
#include "game/session/HelicopterControls.h"
#include "game/session/VehicleGuns.h"
#include "game/session/VehicleSeat.h"
#include "kits/driving/FollowCamera.h"
#include "kits/driving/GameInterface.h"
#include "kits/driving/HeroCamera.h"

namespace gc {
namespace {

constexpr int kHeliExitChild = 3;  // where the hero steps out of the helicopter

VehicleSeat* SeatOf(GameObject* vehicle) { return vehicle ? vehicle->GetComponent<VehicleSeat>() : nullptr; }

// An armed helicopter's guns and fire button, while the hero flies it.
void ArmHelicopter(GameObject* heli, bool armed) {
  if (auto* guns = FindObjectOfType<VehicleGuns>()) guns->ArmHelicopter(heli, armed);
}

void SetKinematic(GameObject* vehicle, bool kinematic) {
  if (auto* body = vehicle->GetComponent<Rigidbody>()) body->SetIsKinematic(kinematic);
}

void Show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

}  // namespace

void GameManager::Fade(bool on) { Show(fadeOutScreen, on); }

void GameManager::FollowHero(bool onFoot, FollowCamera* vehicleCamera, Transform* vehicleAim) {
  auto* heroCamera = CameraScript->GetComponent<HeroCamera>();
  // One follow moves the camera at a time: any other (the jetpack's, the other vehicle's)
  // stands down.
  for (FollowCamera* each : CameraScript->GetComponents<FollowCamera>())
    if (each != vehicleCamera) each->SetEnabled(false);
  if (vehicleCamera) {
    vehicleCamera->target = onFoot ? nullptr : vehicleAim;
    vehicleCamera->SetEnabled(!onFoot);
    if (!onFoot) vehicleCamera->Snap();
  }
  if (heroCamera) {
    heroCamera->SetEnabled(onFoot);
    if (onFoot) heroCamera->SnapBehind();
  }
}

void GameManager::helicopterBtnOn(GameObject* tempHeli, Transform* camPos) {
  detectedHeli = tempHeli;
  camPositon = camPos;
}

void GameManager::heli() {
  if (!detectedHeli || heliBusy_ || heliFlying_ || m_activePlayer.get() == detectedHeli.get()) return;
  heliBusy_ = true;
  EndJetpackFlight();
  Fade(true);
  Show(btnHeli, false);
  StartCoroutine(HeliCoptorControlOn(detectedHeli));
  LeaveShootingMode();
}

Routine GameManager::HeliCoptorControlOn(Ref<GameObject> h) {
  co_await WaitForSeconds{kFadeInSeconds};
  if (!h) {
    heliBusy_ = false;
    Fade(false);
    co_return;
  }
  mainPlayers->gameObject()->SetActive(false);
  SetActivePlayer(h);
  Show(gameUiController->playerControl, false);
  Show(gameUiController->heliControl, true);
  SetKinematic(h.get(), false);
  if (VehicleSeat* seat = SeatOf(h.get())) seat->SetBoarded(true);
  ArmHelicopter(h.get(), true);
  FollowHero(false, CameraScript->GetComponent<CameraSmoothFollow>(), camPositon ? camPositon.get() : h->transform());
  co_await WaitForSeconds{kFadeOutSeconds};
  heliBusy_ = false;
  heliFlying_ = true;
  Fade(false);
}

void GameManager::heliLand(GameObject* tempHeliLand) {
  // Only the flown helicopter, once aboard, and once per landing: a parked one resting on a pad,
  // or one still bouncing on it while the hero climbs out, sets nothing off.
  if (!heliFlying_ || heliBusy_ || !tempHeliLand || tempHeliLand != m_activePlayer.get()) return;
  heliFlying_ = false;
  heliBusy_ = true;
  Fade(true);
  detectedHeliLand = tempHeliLand;
  StartCoroutine(HeliLandFadeOut(m_activePlayer));
  ArmHelicopter(tempHeliLand, false);
}

void GameManager::HelicopterOut() {
  // The flown helicopter's own controller (the scene may hold more than one helicopter).
  auto* flown = m_activePlayer ? m_activePlayer->GetComponent<HelicopterControls>() : nullptr;
  if (!heliFlying_ || heliBusy_ || !flown || !flown->hasLanded()) return;
  heliFlying_ = false;
  heliBusy_ = true;
  Fade(true);
  StartCoroutine(HeliLandFadeOut(m_activePlayer));
}

Routine GameManager::HeliLandFadeOut(Ref<GameObject> h) {
  co_await WaitForSeconds{kFadeOutSeconds};
  GameObject* hero = mainPlayers->gameObject();
  SetActivePlayer(hero);
  if (h) {
    Transform* heli = h->transform();
    Transform* exit = heli->childCount() > kHeliExitChild ? heli->GetChild(kHeliExitChild) : heli;
    mainPlayers->SetPosition(exit->position());
    SetKinematic(h.get(), true);
    if (VehicleSeat* seat = SeatOf(h.get())) seat->SetBoarded(false);
    ArmHelicopter(h.get(), false);
  }
  hero->SetActive(true);
  Show(gameUiController->heliControl, false);
  Show(gameUiController->playerControl, true);
  FollowHero(true, CameraScript->GetComponent<CameraSmoothFollow>(), nullptr);
  co_await WaitForSeconds{kFadeOutSeconds};
  heliBusy_ = false;
  Fade(false);
}

}  // namespace gc
