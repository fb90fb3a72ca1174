#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/player/ControlMode.h"
#include "game/session/VehicleExit.h"
#include "game/session/VehicleGuns.h"
#include "kits/driving/DriverListener.h"
#include "kits/driving/DrivingInputSource.h"

namespace gc {

class GameInterface;
class VehicleCamera;

// The one dispatcher between the on-screen controls and whatever the player controls now: the
// hero on foot or a car. It holds the driving requests the cars read every step, the entry
// points the buttons call, hands the controlled-object role to a car once the hero is in and
// back to the hero once he is out, and reads W, A, S, D as a desktop fallback. The driving kit
// reads the requests through the input source it defines.
class GameControl : public Script,
                    public DrivingInputSource,
                    public DriverListener,
                    public VehicleExit,
                    public VehicleGuns {
 public:
  // --- shared by the whole game ---
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<GameControl> manager;
  static inline float accelFwd = 0.0f;     // 0, or up to 1
  static inline float accelBack = 0.0f;    // 0, or down to -1
  static inline float steerAmount = 0.0f;  // -1 left .. 1 right
  static inline bool shift = false;
  static inline bool brake = false;
  static inline bool driving = false;  // the player wants to be in a car
  static inline bool jump = false;     // one jump of the hero on foot, consumed by his controller

  // A get-in or get-out request is refused for this long after the last accepted one.
  static constexpr float kLockOutSeconds = 3.0f;
  // The car takes over as the controlled object this long after the get-in request.
  static constexpr float kHandOverSeconds = 2.0f;

  // --- scene configuration ---
  Ref<GameInterface> gameUI;
  ControlMode controlMode = ControlMode::simple;
  Ref<GameObject> getInVehicle;
  Ref<GameObject> getInVehicle1;
  Ref<GameObject> BikeShootingBtn;
  Ref<GameObject> heliShootingBtn;
  Ref<VehicleCamera> vehicleCamera;
  float drivingTimer = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- bound to the on-screen controls ---
  void VehicleAccelForward(float amount) { accelFwd = amount; }
  void VehicleAccelBack(float amount) { accelBack = amount; }
  void VehicleSteer(float amount) { steerAmount = amount; }
  void VehicleHandBrake(bool HBrakeing) { brake = HBrakeing; }
  void VehicleShift(bool Shifting) { shift = Shifting; }
  void Jumping() { jump = true; }
  void GetInVehicle();
  void GetPlayerVehicle();
  void ArmHelicopter(GameObject* helicopter, bool armed) override;
  void GetOutVehicle() override;
  void CameraSwitch();
  Routine controlOff();
  void StartControlOff() { StartCoroutine(controlOff()); }
  // The hero's punch and kick come through their own virtual buttons.
  void Punch() {}
  void Kick() {}

  // --- what the driving kit reads ---
  DrivingControlMode drivingMode() const override;
  float forwardRequest() const override { return accelFwd; }
  float reverseRequest() const override { return accelBack; }
  float steerRequest() const override { return steerAmount; }
  bool handBrakeRequest() const override { return brake; }
  bool shiftRequest() const override { return shift; }
  bool drivingRequest() const override { return driving; }
  bool jumpRequest() const override { return jump; }
  void ClearJumpRequest() override { jump = false; }
  void SetGetInIndicators(bool shown) override;
  // The hero flies his jetpack: the kit's on-foot control leaves him alone.
  bool heroInFlight() const override;
  // The hero is in: the car is the controlled object from now, however late he boarded.
  void OnVehicleEntered(Driver& driver, VehicleController& vehicle) override;
  // The hero is out: he is the controlled object again, not the car he left.
  void OnVehicleExited(Driver& driver, VehicleController& vehicle) override;

  // The class-wide requests as fields of the dispatcher, for scenes and scenarios.
  bool drivingFlag() const { return driving; }
  void SetDrivingFlag(bool value) { driving = value; }
  bool jumpFlag() const { return jump; }
  void SetJumpFlag(bool value) { jump = value; }

 private:
  // Accepts a change of `driving` unless the lock-out still runs.
  void RequestDriving(bool wanted);
  void ReadKeyboard();
  // Makes the car the controlled object: its zone detector, no interpolation, its guns.
  void HandOverTo(GameObject* car);
  // Shows or hides the armed car's fire button and arms or disarms its guns.
  static void ArmVehicle(GameObject* car, bool armed, Ref<GameObject> fireButton);
  // The fire button and every gun below the vehicle; disarmed, the guns stop firing.
  static void ShowGuns(GameObject* vehicle, bool armed, const Ref<GameObject>& fireButton);
};

}  // namespace gc
