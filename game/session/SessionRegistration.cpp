// Session: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "game/session/SessionRegistration.h"

#include "engine/core/ClassValues.h"
#include "engine/core/Reflection.h"
#include "game/session/DataHolderScript.h"
#include "game/session/GameManager.h"
#include "game/session/UIManager.h"
#include "kits/driving/DrivingRegistration.h"

namespace gc {

void RegisterSessionTypes() {
  RegisterDrivingTypes();
  GC_REGISTER(CameraShot);
  GC_REGISTER(CamStats);
  GC_REGISTER(DataHolderScript);
  GC_REGISTER(FootWaterDetector);
  GC_REGISTER(GameManager);
  GC_REGISTER(Level4);
  GC_REGISTER(LevelManager);
  GC_REGISTER(LevelStats);
  GC_REGISTER(LoadingHandler);
  GC_REGISTER(TagDetector);
  GC_REGISTER(UIManager);
  GC_REGISTER(UnderwaterView);
  GC_REGISTER(ZoneMessage);
  ClassValues::AddReset(&DataHolderScript::ResetClassValues);
  ClassValues::AddReset(&GameManager::ResetClassValues);
  ClassValues::AddReset(&UIManager::ResetClassValues);
}

}  // namespace gc
