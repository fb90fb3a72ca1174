/*
 * Keeps the driving requests in static fields, written by the buttons and the keyboard and read by
 * the driving kit through the overridden getters. Boarding starts with GetInVehicle, which raises
 * the driving request; OnVehicleEntered or the timed GetPlayerVehicle then finds the car, and both
 * end in HandOverTo. Leaving runs the other way: GetOutVehicle stows the guns and lowers the
 * request, and OnVehicleExited returns control to the hero. Cars and helicopters both have their
 * guns switched in ShowGuns.
 */
#include "game/player/GameControl.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CarRamming.h"
#include "game/player/FireChecker.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFlyControlScriptX.h"
#include "game/session/GameManager.h"
#include "game/session/TagDetector.h"
#include "kits/driving/Driver.h"
#include "kits/driving/GameInterface.h"
#include "kits/driving/TrafficManager.h"
#include "kits/driving/VehicleCamera.h"
#include "kits/driving/VehicleController.h"

namespace gc {

// The static driving and jump flags are exposed through instance accessors. The name controlOff is
// bound to StartControlOff, which hands the coroutine to StartCoroutine.
GC_REFLECT(GameControl, Script) {
  type.Field("gameUI", &GameControl::gameUI)
      .Field("controlMode", &GameControl::controlMode)
      .Field("getInVehicle", &GameControl::getInVehicle)
      .Field("getInVehicle1", &GameControl::getInVehicle1)
      .Field("BikeShootingBtn", &GameControl::BikeShootingBtn)
      .Field("heliShootingBtn", &GameControl::heliShootingBtn)
      .Field("vehicleCamera", &GameControl::vehicleCamera)
      .Field("drivingTimer", &GameControl::drivingTimer)
      .Property<bool>("driving", &GameControl::drivingFlag, &GameControl::SetDrivingFlag)
      .Property<bool>("jump", &GameControl::jumpFlag, &GameControl::SetJumpFlag)
      .Method("VehicleAccelForward", &GameControl::VehicleAccelForward)
      .Method("VehicleAccelBack", &GameControl::VehicleAccelBack)
      .Method("VehicleSteer", &GameControl::VehicleSteer)
      .Method("VehicleHandBrake", &GameControl::VehicleHandBrake)
      .Method("VehicleShift", &GameControl::VehicleShift)
      .Method("Jumping", &GameControl::Jumping)
      .Method("GetInVehicle", &GameControl::GetInVehicle)
      .Method("GetPlayerVehicle", &GameControl::GetPlayerVehicle)
      .Method("GetOutVehicle", &GameControl::GetOutVehicle)
      .Method("CameraSwitch", &GameControl::CameraSwitch)
      .Method("controlOff", &GameControl::StartControlOff)
      .Method("Punch", &GameControl::Punch)
      .Method("Kick", &GameControl::Kick);
}

void GameControl::Awake() {
  manager = this;
  // The flag is static, so it would otherwise keep its value from an earlier scene.
  driving = false;
}

void GameControl::Start() {
  // The traffic manager's camera replaces the one set in the scene; without a traffic manager the
  // scene's reference stays.
  if (TrafficManager* traffic = TrafficManager::instance()) vehicleCamera = traffic->vehicleCamera;
}

DrivingControlMode GameControl::drivingMode() const {
  return controlMode == ControlMode::touch ? DrivingControlMode::touch : DrivingControlMode::simple;
}

void GameControl::SetGetInIndicators(bool shown) {
  if (getInVehicle) getInVehicle->SetActive(shown);
  if (getInVehicle1) getInVehicle1->SetActive(shown);
}

void GameControl::Update() {
  // MoveTowards stops exactly at 0 without overshooting, and RequestDriving relies on that when it
  // compares the timer with 0.
  drivingTimer = Mathf::MoveTowards(drivingTimer, 0.0f, Time::deltaTime());
  ReadKeyboard();
}

void GameControl::ReadKeyboard() {
  // Only the press and the release write a value, so an idle keyboard does not overwrite what the
  // on-screen controls have set.
  if (Input::GetKeyDown(KeyCode::W))
    accelFwd = 1.0f;
  else if (Input::GetKeyUp(KeyCode::W))
    accelFwd = 0.0f;
  if (Input::GetKeyDown(KeyCode::S))
    accelBack = -1.0f;
  else if (Input::GetKeyUp(KeyCode::S))
    accelBack = 0.0f;
  // A after D: when both change in one frame, A wins.
  if (Input::GetKeyDown(KeyCode::D))
    steerAmount = 1.0f;
  else if (Input::GetKeyUp(KeyCode::D))
    steerAmount = 0.0f;
  if (Input::GetKeyDown(KeyCode::A))
    steerAmount = -1.0f;
  else if (Input::GetKeyUp(KeyCode::A))
    steerAmount = 0.0f;
}

void GameControl::RequestDriving(bool wanted) {
  // A request during the lock-out is dropped, not queued: after one accepted at 10 s, the next
  // counts from about 13 s.
  if (drivingTimer != 0.0f) return;
  driving = wanted;
  drivingTimer = kLockOutSeconds;
}

bool GameControl::heroInFlight() const {
  PlayerFlyControlScriptX* fly = PlayerFlyControlScriptX::instance.get();
  return fly && fly->flying == 1;
}

void GameControl::GetInVehicle() {
  // He never boards with the jetpack burning.
  if (GameManager* game = GameManager::Instance()) game->EndJetpackFlight();
  // The lock-out may refuse this, yet the hand-over is scheduled all the same; GetPlayerVehicle
  // does nothing unless the driver reports an entered vehicle.
  RequestDriving(true);
  Invoke("GetPlayerVehicle", kHandOverSeconds);
  GameManager* game = GameManager::Instance();
  GameObject* player = game ? game->activePlayer().get() : nullptr;
  // ShowShootingMode is a toggle, so the status test is what keeps it from switching the mode on
  // here.
  if (auto* hero = player ? player->GetComponent<PlayerController>() : nullptr)
    if (hero->shootModeStatus) hero->ShowShootingMode();
}

void GameControl::GetPlayerVehicle() {
  GameManager* game = GameManager::Instance();
  GameObject* player = game ? game->activePlayer().get() : nullptr;
  Driver* driver = player ? player->GetComponent<Driver>() : nullptr;
  VehicleController* vehicle = driver ? driver->enteredVehicle() : nullptr;
  if (vehicle) HandOverTo(vehicle->gameObject());
}

void GameControl::HandOverTo(GameObject* car) {
  // Used without a null check: both callers reached the car through the game manager, so it exists
  // by now.
  GameManager* game = GameManager::Instance();
  // One detector (and one ramming rule) per car, however often the hero boards it.
  if (!car->GetComponent<TagDetector>()) car->AddComponent<TagDetector>();
  if (!car->GetComponent<CarRamming>()) car->AddComponent<CarRamming>();
  game->SetActivePlayer(car);
  if (auto* body = car->GetComponent<Rigidbody>()) body->SetInterpolation(RigidbodyInterpolation::None);
  // A car without a FireChecker passes false, which also hides a fire button left showing.
  ArmVehicle(car, car->GetComponent<FireChecker>() != nullptr, BikeShootingBtn);
}

void GameControl::GetOutVehicle() {
  GameManager* game = GameManager::Instance();
  GameObject* player = game ? game->activePlayer().get() : nullptr;
  // Has to happen while the car is still the active player; after OnVehicleExited this lookup
  // gives the hero.
  if (player && player->GetComponent<FireChecker>()) ArmVehicle(player, false, BikeShootingBtn);
  RequestDriving(false);
}

void GameControl::ArmVehicle(GameObject* car, bool armed, Ref<GameObject> fireButton) {
  // An armed car hides its second child (its unarmed look) while the guns are out.
  if (car->GetComponent<FireChecker>()) car->transform()->GetChild(1)->gameObject()->SetActive(!armed);
  ShowGuns(car, armed, fireButton);
}

void GameControl::ArmHelicopter(GameObject* helicopter, bool armed) {
  // Without a FireChecker even the fire button is left alone, whereas ArmVehicle still switches
  // it.
  if (!helicopter->GetComponent<FireChecker>()) return;
  // Stowed, its second child (the body the guns hang on) shows; armed, nothing is hidden.
  if (!armed) helicopter->transform()->GetChild(1)->gameObject()->SetActive(true);
  ShowGuns(helicopter, armed, heliShootingBtn);
}

void GameControl::ShowGuns(GameObject* vehicle, bool armed, const Ref<GameObject>& fireButton) {
  if (fireButton) fireButton->SetActive(armed);
  for (Gun* gun : vehicle->GetComponentsInChildren<Gun>(true)) gun->SetEnabled(armed);
  // A fire button hidden under a finger never hears it lift: the guns stop with it.
  if (!armed) Gun::isFire = false;
}

void GameControl::OnVehicleEntered(Driver& driver, VehicleController& vehicle) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // The door's own key (F) boards him too, without the get-in request.
  game->EndJetpackFlight();
  // Another driver's boarding changes nothing. If GetPlayerVehicle came first, the active player
  // is already the car and the hand-over is not repeated.
  if (game->activePlayer() == driver.gameObject()) HandOverTo(vehicle.gameObject());
}

void GameControl::OnVehicleExited(Driver& driver, VehicleController& vehicle) {
  // Fire held in this vehicle ends with it: the guns of the next one start silent.
  Gun::isFire = false;
  Gun::isFireHelicopter = false;
  GameManager* game = GameManager::Instance();
  if (game && game->activePlayer() == vehicle.gameObject()) game->SetActivePlayer(driver.gameObject());
}

void GameControl::CameraSwitch() {
  // The chase view is 0 and each switch view follows it, so the index runs 0..count.
  vehicleCamera->viewIndex += 1;
  // With 3 switch views the index goes 0, 1, 2, 3 and back to 0.
  if (vehicleCamera->viewIndex > static_cast<int>(vehicleCamera->switchViews.size())) vehicleCamera->viewIndex = 0;
}

Routine GameControl::controlOff() {
  co_await WaitForSeconds{2.0f};
  // Tested after the wait, since the interface may have gone in those two seconds.
  if (gameUI && gameUI->playerControl) gameUI->playerControl->SetActive(true);
}

// The static requests outlive any one dispatcher, so a new static field needs its idle value added
// here.
void GameControl::ResetClassValues() {
  manager = nullptr;
  accelFwd = accelBack = steerAmount = 0.0f;
  shift = brake = driving = jump = false;
}

}  // namespace gc
