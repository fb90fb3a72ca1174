// Player: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "game/player/PlayerRegistration.h"

#include "engine/core/ClassValues.h"
#include "engine/core/Reflection.h"
#include "game/combat/CombatRegistration.h"
#include "game/player/CarRamming.h"
#include "game/player/FlyCameraSmoothFollow.h"
#include "game/player/GameControl.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFlyControlScriptX.h"
#include "game/session/SessionRegistration.h"
#include "kits/touchinput/TouchInputRegistration.h"

namespace gc {

void RegisterPlayerTypes() {
  RegisterCombatTypes();
  RegisterTouchInputTypes();
  GC_REGISTER(ButtonUpDownScript);
  GC_REGISTER(FireChecker);
  GC_REGISTER(CarRamming);
  GC_REGISTER(FlyCameraSmoothFollow);
  GC_REGISTER(GameControl);
  GC_REGISTER(Gun);
  GC_REGISTER(PlayerController);
  GC_REGISTER(PlayerFlyControlScriptX);
  ClassValues::AddReset(&GameControl::ResetClassValues);
  ClassValues::AddReset(&Gun::ResetClassValues);
  ClassValues::AddReset(&PlayerController::ResetClassValues);
  ClassValues::AddReset(&PlayerFlyControlScriptX::ResetClassValues);
}

}  // namespace gc
