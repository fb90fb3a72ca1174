/*
 * Passes a hero's contact with water on to the GameManager as damage, provided a manager exists
 * and this object is its active player.
 */
#include "game/session/FootWaterDetector.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/session/GameManager.h"
#include "game/session/TagDetector.h"

namespace gc {

GC_REFLECT(FootWaterDetector, Script) {}

void FootWaterDetector::OnTriggerEnter(Collider* other) {
  if (!other->gameObject()->CompareTag("Water")) return;
  GameManager* game = GameManager::Instance();
  if (game && game->activePlayer() == gameObject()) game->ReducePlayerHealthForWater(TagDetector::kWaterDamage, false);
}

}  // namespace gc
