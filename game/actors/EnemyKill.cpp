/*
 * Passes one enemy's death to the mission counter in force; without a manager nothing is counted.
 */
#include "game/actors/EnemyKill.h"

#include "game/session/GameManager.h"

namespace gc {

void CountEnemyKill() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (manager->robraryTemp)
    manager->killingCounter();
  else
    manager->killingGangstarCount();
}

}  // namespace gc
