#include "game/actors/Blast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "game/player/GameControl.h"
#include "game/session/GameManager.h"
#include "kits/driving/BikeController.h"
#include "kits/driving/Driver.h"
#include "kits/driving/TrafficCar.h"
#include "kits/driving/TrafficDespawn.h"
#include "kits/driving/VehicleController.h"

namespace gc {

GC_REFLECT(Blast, Script) { type.Field("health", &Blast::health).Field("wreck", &Blast::wreck); }

namespace {

template <class T>
void RemoveFromParents(GameObject* hit) {
  if (T* component = hit->GetComponentInParent<T>()) Object::Destroy(component);
}

// The hero steps out of a car that is about to go, so the player still controls someone.
void LetTheDriverOut(VehicleController* car) {
  Driver* driver = car ? car->driver() : nullptr;
  if (!driver) return;
  if (GameControl* control = GameControl::manager.get()) {
    control->GetOutVehicle();
    control->SetDrivingFlag(false);  // the blast, not the player, ends the drive: no lock-out
  }
  driver->GetOut();
}

}  // namespace

void Blast::Awake() { instance = this; }

void Blast::GetDamage(float damageAmt, GameObject* hit) {
  if (wrecked_) return;
  health -= damageAmt;
  if (health > 0.0f) return;
  // A missile touching two of its colliders in one step wrecks one car.
  wrecked_ = true;
  Wreck(hit ? hit : gameObject());
}

void Blast::Wreck(GameObject* hit) {
  Transform* root = hit->transform()->root();
  LetTheDriverOut(hit->GetComponentInParent<VehicleController>());
  if (wreck) Instantiate(wreck.get(), root->position(), root->rotation());
  bool gangBike = hit->GetComponentInParent<BikeController>() != nullptr;
  RemoveFromParents<VehicleController>(hit);
  RemoveFromParents<TrafficCar>(hit);
  RemoveFromParents<Rigidbody>(hit);
  RemoveFromParents<TrafficDespawn>(hit);
  Object::Destroy(gameObject());
  Object::Destroy(root->gameObject());
  if (gangBike)
    if (GameManager* game = GameManager::Instance()) game->killingGangstarCount();
}

}  // namespace gc
