/*
 * Moves the hero between walking and driving. Trigger events collect nearby doors in doors_, and
 * Update offers the newest usable one and boards through GetIn, which hands over the vehicle,
 * switches cameras, tells the listeners and finally deactivates the hero. From then on his own
 * Update no longer runs, so the vehicle calls WhileDriving to listen for the way out. GetOut
 * handles a normal exit and VehicleLost a vanished vehicle; both clear vehicle_ before placing him
 * in the world again.
 */
#include "kits/driving/Driver.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/driving/CarDoor.h"
#include "kits/driving/DriverListener.h"
#include "kits/driving/DrivingLayers.h"
#include "kits/driving/HeroCamera.h"
#include "kits/driving/PlayerDriveInput.h"
#include "kits/driving/VehicleCamera.h"
#include "kits/driving/VehicleController.h"

namespace gc {
namespace {

constexpr float kStandHeight = 1.0f;  // of the free-space check above the feet
constexpr float kStandRadius = 0.35f;
constexpr float kGroundProbe = 3.0f;  // how far above and below a spot the ground is looked for

uint32_t NotHeroMask() { return DrivingLayers::DefaultWithout({"Hero"}); }

// The spot with its feet on the ground below (or as given where there is none).
Vector3 OnGround(Vector3 spot, uint32_t mask) {
  RaycastHit hit;
  // Starting above the spot finds the ground even when the spot itself lies below it, as on a
  // slope; the ray covers 3 metres either side.
  if (Physics::Raycast(spot + Vector3::up() * kGroundProbe, Vector3::down(), hit, 2.0f * kGroundProbe, mask,
                       QueryTriggerInteraction::Ignore))
    return hit.point;
  return spot;
}

bool IsFree(Vector3 feet, uint32_t mask) {
  // The sphere spans 0.65 to 1.35 metres above the feet, so the ground itself and low kerbs do not
  // block a spot.
  return Physics::OverlapSphere(feet + Vector3::up() * kStandHeight, kStandRadius, mask,
                                QueryTriggerInteraction::Ignore)
      .empty();
}

bool WantsToDrive(bool driving) {
  if (PlayerDriveInput::mode() == DrivingControlMode::touch) {
    DrivingInputSource* source = DrivingInputSource::current();
    // Touch input is a lasting state, compared with the current one, so a request made while the
    // door rests still counts afterwards. The key below counts only in the frame it goes down.
    return source->drivingRequest() != driving;
  }
  return PlayerDriveInput::ToggleKeyDown();
}

}  // namespace

GC_REFLECT(Driver, Script) {
  type.Field("heroCamera", &Driver::heroCamera)
      .Field("vehicleCamera", &Driver::vehicleCamera)
      .Field("maxBoardingSpeed", &Driver::maxBoardingSpeed)
      .Range(0, 400, "km/h")
      .Field("doorRestSeconds", &Driver::doorRestSeconds)
      .Range(0, 5, "s")
      .Method("GetOut", &Driver::GetOut);
}

CarDoor* Driver::door() const {
  // Searched from the back, so the door entered last wins when triggers overlap. Doors that are
  // switched off or whose vehicle has a driver stay listed, as they may become usable again.
  for (auto it = doors_.rbegin(); it != doors_.rend(); ++it) {
    CarDoor* d = it->get();
    if (!d || !d->isActiveAndEnabled()) continue;
    VehicleController* v = d->Vehicle();
    if (v && v->isActiveAndEnabled() && !v->driver()) return d;
  }
  return nullptr;
}

void Driver::ForgetGoneDoors() {
  std::erase_if(doors_, [](const Ref<CarDoor>& d) { return !d; });
}

void Driver::Update() {
  ForgetGoneDoors();
  CarDoor* at = door();
  ShowIndicators(at != nullptr);
  if (at && !doorResting() && WantsToDrive(false)) GetIn(at->Vehicle(), at);
}

// changedAt_ starts far in the past, so the first boarding never has to wait.
bool Driver::doorResting() const { return Time::time() - changedAt_ < doorRestSeconds; }

void Driver::WhileDriving(VehicleController* vehicle) {
  if (vehicle != vehicle_.get()) return;
  // Recorded every frame because VehicleLost needs a place and heading when the vehicle can no
  // longer be relied on for them.
  lastExit_ = vehicle->transform()->position();
  lastYaw_ = vehicle->transform()->eulerAngles().y;
  if (Time::frameCount() == boardedFrame_) return;  // the key that got him in is not also his way out
  if (!doorResting() && WantsToDrive(true)) GetOut();
}

bool Driver::GetIn() {
  CarDoor* at = door();
  return at && GetIn(at->Vehicle(), at);
}

bool Driver::GetIn(VehicleController* vehicle, CarDoor* atDoor) {
  if (!vehicle || vehicle_ || vehicle->driver() || !vehicle->isActiveAndEnabled()) return false;
  if (vehicle->speed > maxBoardingSpeed) return false;
  // Set before SwitchCameras, which reads vehicle_ for the chase camera's target, and before
  // Notify, so that listeners already see him as driving.
  vehicle_ = vehicle;
  boardedAt_ = atDoor;
  boardedFrame_ = Time::frameCount();
  changedAt_ = Time::time();
  lastExit_ = vehicle->transform()->position();
  lastYaw_ = vehicle->transform()->eulerAngles().y;
  vehicle->SetDriver(this);
  doors_.clear();
  ShowIndicators(false);
  SwitchCameras(true);
  Notify(true, *vehicle);
  // A listener may have called GetOut during Notify; he is then on foot again and must stay
  // active. Deactivation comes last because it triggers OnDisable.
  if (vehicle_.get() == vehicle) gameObject()->SetActive(false);
  return true;
}

void Driver::GetOut() {
  VehicleController* vehicle = vehicle_.get();
  if (!vehicle) return;
  // The exit is chosen while vehicle_ and boardedAt_ still describe the ride, and he is placed
  // there before the hero camera snaps behind him.
  Vector3 exit = FindExit(vehicle);
  float yaw = vehicle->transform()->eulerAngles().y;
  vehicle->SetDriver(nullptr);
  vehicle_ = nullptr;
  changedAt_ = Time::time();
  StepOutAt(exit, yaw);
  SwitchCameras(false);
  Notify(false, *vehicle);
}

void Driver::VehicleLost(VehicleController* vehicle) {
  if (!vehicle || vehicle != vehicle_.get()) return;
  vehicle_ = nullptr;
  // If he is being destroyed too, or the world is closing down, there is no one to put back and no
  // scene to switch cameras in.
  if (gameObject()->isDestroyRequested() || World::current().isTearingDown()) return;
  StepOutAt(OnGround(lastExit_ + Vector3::up() * 0.5f, NotHeroMask()), lastYaw_);
  SwitchCameras(false);
  Notify(false, *vehicle);
}

Vector3 Driver::FindExit(VehicleController* vehicle) const {
  Transform* car = vehicle->transform();
  uint32_t mask = NotHeroMask();
  CarDoor* at = boardedAt_.get();
  // Tried in order: the boarding door (or 1.8 metres to the left without one), the right side,
  // then 3.5 metres behind and ahead. The first free spot wins, not the closest.
  Vector3 spots[] = {at ? at->ExitPosition() : car->TransformPoint({-1.8f, 0.0f, 0.0f}),
                     car->TransformPoint({1.8f, 0.0f, 0.0f}), car->TransformPoint({0.0f, 0.0f, -3.5f}),
                     car->TransformPoint({0.0f, 0.0f, 3.5f})};
  for (Vector3 spot : spots) {
    Vector3 feet = OnGround(spot, mask);
    if (IsFree(feet, mask)) return feet;
  }
  // Hemmed in on every side: onto the roof.
  return car->position() + Vector3::up() * 2.5f;
}

void Driver::StepOutAt(Vector3 position, float yaw) {
  transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
  gameObject()->SetActive(true);
  // Clears motion left from before he boarded, which would otherwise carry him off on reappearing;
  // a kinematic body is not moved by velocity in this way.
  if (Rigidbody* rb = GetComponent<Rigidbody>(); rb && !rb->isKinematic()) {
    rb->SetVelocity(Vector3::zero());
    rb->SetAngularVelocity(Vector3::zero());
  }
}

void Driver::SwitchCameras(bool toVehicle) {
  HeroCamera* hero = heroCamera ? heroCamera.get() : FindObjectOfType<HeroCamera>(true);
  VehicleCamera* chase = vehicleCamera ? vehicleCamera.get() : FindObjectOfType<VehicleCamera>(true);
  if (toVehicle) {
    if (!chase) return;  // without a vehicle camera the hero camera keeps watching
    chase->SetTarget(vehicle_->transform());
    // The chase camera is switched on before the hero camera goes off, so one of them is enabled
    // throughout.
    chase->SetEnabled(true);
    if (hero) hero->SetEnabled(false);
    return;
  }
  if (chase) chase->SetEnabled(false);
  if (hero) {
    hero->SetEnabled(true);
    hero->SnapBehind();
  }
}

void Driver::Notify(bool entered, VehicleController& vehicle) {
  for (DriverListener* listener : FindObjectsOfType<DriverListener>()) {
    // Caught per listener, so one that throws neither keeps the rest from hearing nor interrupts
    // the change halfway.
    try {
      if (entered)
        listener->OnVehicleEntered(*this, vehicle);
      else
        listener->OnVehicleExited(*this, vehicle);
    } catch (const std::exception& e) {
      Debug::LogException(entered ? "Driver notice of getting in" : "Driver notice of getting out", e.what());
    }
  }
}

void Driver::ShowIndicators(bool shown) {
  // Only changes are passed on, which lets Update call this every frame.
  if (shown == indicatorsShown_) return;
  indicatorsShown_ = shown;
  if (DrivingInputSource* source = DrivingInputSource::current()) source->SetGetInIndicators(shown);
}

void Driver::OnTriggerEnter(Collider* other) {
  auto* d = other->GetComponent<CarDoor>();
  if (!d) return;
  // A door with several colliders can report more than one entry, so it is added only once.
  if (std::none_of(doors_.begin(), doors_.end(), [d](const Ref<CarDoor>& r) { return r.get() == d; }))
    doors_.emplace_back(d);
}

void Driver::OnTriggerExit(Collider* other) {
  auto* d = other->GetComponent<CarDoor>();
  if (d) std::erase_if(doors_, [d](const Ref<CarDoor>& r) { return !r || r.get() == d; });
}

void Driver::OnDisable() {
  // A disabled hero may miss the exit events, so remembered doors could be out of date when he
  // returns.
  doors_.clear();
  ShowIndicators(false);
}

}  // namespace gc
