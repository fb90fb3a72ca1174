// The modules the game runs. A new module adds its registration call here, and its library to
// app/CMakeLists.txt.
#include "app/GameModules.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/CoreRegistration.h"
#include "engine/input/InputRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/scenario/ScenarioRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/actors/ActorRegistration.h"
#include "game/combat/CombatRegistration.h"
#include "game/frontend/FrontendRegistration.h"
#include "game/player/PlayerRegistration.h"
#include "game/services/ServicesRegistration.h"
#include "game/session/SessionRegistration.h"
#include "game/vehicles/VehicleRegistration.h"
#include "kits/city/CityRegistration.h"
#include "kits/driving/DrivingRegistration.h"
#include "kits/fade/FadeRegistration.h"
#include "kits/touchinput/TouchInputRegistration.h"

namespace gc::app {

// Calls one registration function per module in a fixed order: the engine's modules, then the
// kits, then the game's own. It keeps no state and returns nothing, so a caller learns of no
// failure through a result. The calls are written out one by one, which makes the order plain to
// see and easy to keep when a module is added.
void RegisterGameModules() {
  RegisterCoreTypes();
  RegisterScenarioTypes();
  RegisterPhysicsTypes();
  RegisterNavigationTypes();
  RegisterInputTypes();
  RegisterAnimationTypes();
  RegisterAudioTypes();
  RegisterRenderTypes();
  // The only call that needs a qualifier, as this function lives in the nested ui namespace.
  ui::RegisterUiTypes();
  // The kits start here, after the last engine module.
  RegisterTouchInputTypes();
  RegisterFadeTypes();
  RegisterCityTypes();
  RegisterDrivingTypes();
  // The game's own modules start here, after the kits.
  RegisterSessionTypes();
  RegisterCombatTypes();
  RegisterPlayerTypes();
  RegisterVehicleTypes();
  RegisterActorTypes();
  RegisterFrontendTypes();
  RegisterServicesTypes();
}

}  // namespace gc::app
