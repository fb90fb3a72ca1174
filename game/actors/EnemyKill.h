#pragma once

namespace gc {

// A ground enemy's death, counted once by the mission: through `killingCounter` while the
// mission controller's `robraryTemp` is set, else through `killingGangstarCount`.
void CountEnemyKill();

}  // namespace gc
