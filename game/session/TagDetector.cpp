/*
 * Forwards the car's trigger events to the zone reaction found by the other object's tag. Both
 * handlers first ask isControlled, then look up the row and call its enter or exit function if it
 * has one. The detector itself holds no zone logic.
 */
#include "game/session/TagDetector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/session/GameManager.h"
#include "game/session/ZoneReactions.h"

namespace gc {

GC_REFLECT(TagDetector, Script) {
  type.Field("passengerAnim", &TagDetector::passengerAnim)
      .Field("doorOpen", &TagDetector::doorOpen)
      .Field("doorClose", &TagDetector::doorClose)
      .Field("doorOnce", &TagDetector::doorOnce)
      .Field("passengerDoorCount", &TagDetector::passengerDoorCount)
      .Field("deadCashAmt", &TagDetector::deadCashAmt);
}

bool TagDetector::isControlled() const {
  GameManager* game = GameManager::Instance();
  return game && game->activePlayer() == gameObject();
}

void TagDetector::OnTriggerEnter(Collider* other) {
  if (!isControlled()) return;
  const ZoneReaction* row = FindZoneReaction(other->gameObject()->tag());
  // Tags without a row, or rows without an enter function, are ignored. Instance can be
  // dereferenced here because isControlled has already ruled out null.
  if (row && row->onEnter) row->onEnter({*this, other->gameObject(), *GameManager::Instance()});
}

void TagDetector::OnTriggerExit(Collider* other) {
  if (!isControlled()) return;
  const ZoneReaction* row = FindZoneReaction(other->gameObject()->tag());
  if (row && row->onExit) row->onExit({*this, other->gameObject(), *GameManager::Instance()});
}

}  // namespace gc
