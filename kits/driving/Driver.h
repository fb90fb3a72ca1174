#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace gc {

class CarDoor;
class HeroCamera;
class VehicleCamera;
class VehicleController;

// On the hero: gets him into the vehicle whose door he stands at and out again. While he is
// inside a door's trigger the get-in indicators show. In simple mode F gets him in and out; in
// touch mode the dispatcher's driving request does (true: in, false: out). While he drives he
// is away (his object inactive), the vehicle camera follows the vehicle instead of the hero
// camera, and every DriverListener hears of the change. He steps out at the door, or at the
// nearest free spot beside the vehicle; if the vehicle is destroyed or switched off under
// him he steps out where it was. After each change the door rests for doorRestSeconds: the
// player's requests wait (touch) or go unheard (a key press), so one press is one change.
class Driver : public Script {
 public:
  Ref<HeroCamera> heroCamera;        // found in the scene when not set
  Ref<VehicleCamera> vehicleCamera;  // found in the scene when not set
  float maxBoardingSpeed = 20.0f;    // km/h: a faster vehicle cannot be boarded
  float doorRestSeconds = 0.5f;      // game time after a change before the next is heard

  VehicleController* enteredVehicle() const { return vehicle_.get(); }
  bool isDriving() const { return bool(vehicle_); }
  // The door still rests after the last change.
  bool doorResting() const;
  // The door he stands at, or none.
  CarDoor* door() const;

  // Into the vehicle of the door he stands at; false when there is none or it cannot be boarded.
  bool GetIn();
  bool GetIn(VehicleController* vehicle, CarDoor* door);
  void GetOut();

  // Called by the vehicle he drives every frame, while his own object is away.
  void WhileDriving(VehicleController* vehicle);
  // The vehicle is going away under him (destroyed, switched off, lost its driving component).
  void VehicleLost(VehicleController* vehicle);

  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
  void OnDisable() override;

 private:
  void ShowIndicators(bool shown);
  void ForgetGoneDoors();
  void StepOutAt(Vector3 position, float yaw);
  Vector3 FindExit(VehicleController* vehicle) const;
  void SwitchCameras(bool toVehicle);
  void Notify(bool entered, VehicleController& vehicle);

  std::vector<Ref<CarDoor>> doors_;
  Ref<VehicleController> vehicle_;
  Ref<CarDoor> boardedAt_;
  Vector3 lastExit_;
  float lastYaw_ = 0.0f;
  int boardedFrame_ = -1;
  float changedAt_ = -1.0e9f;
  bool indicatorsShown_ = false;
};

}  // namespace gc
