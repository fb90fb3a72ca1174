/*
 * Registers a weapon's figures under their field names; the class is plain data with no behaviour
 * of its own.
 */
#include "game/combat/WeaponStats.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(WeaponStats, Script) {
  type.Field("weaponPrice", &WeaponStats::weaponPrice)
      .Field("bulletSFX", &WeaponStats::bulletSFX)
      .Field("fireRate", &WeaponStats::fireRate)
      .Field("soundRate", &WeaponStats::soundRate)
      .Field("bzookaFlesh", &WeaponStats::bzookaFlesh);
}

}  // namespace gc
