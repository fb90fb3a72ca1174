// Driving: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "kits/driving/DrivingRegistration.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiRegistration.h"
#include "kits/city/CityRegistration.h"

namespace gc {

void RegisterDrivingTypes() {
  RegisterAnimationTypes();
  RegisterAudioTypes();
  RegisterCityTypes();
  ui::RegisterUiTypes();
  GC_REGISTER(BikeController);
  GC_REGISTER(CarController);
  GC_REGISTER(CameraSmoothFollow);
  GC_REGISTER(FollowCamera);
  GC_REGISTER(CarDoor);
  GC_REGISTER(Driver);
  GC_REGISTER(DrivingControls);
  GC_REGISTER(GameInterface);
  GC_REGISTER(HeroCamera);
  GC_REGISTER(MapMarker);
  GC_REGISTER(MiniMap);
  GC_REGISTER(TankCameraSmoothFollow);
  GC_REGISTER(TCS_LightsSiren);
  GC_REGISTER(ThirdPersonControl);
  GC_REGISTER(TrafficCar);
  GC_REGISTER(TrafficDespawn);
  GC_REGISTER(TrafficManager);
  GC_REGISTER(VehicleCamera);
  GC_REGISTER(VehicleController);
}

}  // namespace gc
