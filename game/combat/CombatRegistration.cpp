// Combat: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "game/combat/CombatRegistration.h"

#include "engine/core/Reflection.h"
#include "game/session/SessionRegistration.h"

namespace gc {

void RegisterCombatTypes() {
  RegisterSessionTypes();
  GC_REGISTER(BulletScript);
  GC_REGISTER(FP_Shooting);
  GC_REGISTER(MeleeCombat);
  GC_REGISTER(SavedWeapons);
  GC_REGISTER(WeaponStats);
}

}  // namespace gc
