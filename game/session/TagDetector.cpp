#include "game/session/TagDetector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/session/GameManager.h"
#include "game/session/UIManager.h"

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
  GameObject* zone = other->gameObject();
  GameManager* game = GameManager::Instance();
  if (zone->CompareTag("Water")) {
    game->ReducePlayerHealthForWater(kWaterDamage, false);
  } else if (zone->CompareTag("CashPick")) {
    Object::Destroy(zone);
    UIManager::instance->AddCivilianKillCashPickup(deadCashAmt);
  } else if (zone->CompareTag("Message")) {
    UIManager::instance->messageScreen->gameObject()->SetActive(true);
  } else if (zone->CompareTag("JetPackPick")) {
    game->jetPackPick();
  } else if (zone->CompareTag("Follow")) {
    Object::Destroy(zone);
  }
}

void TagDetector::OnTriggerExit(Collider* other) {
  if (!isControlled()) return;
  if (other->gameObject()->CompareTag("Message")) UIManager::instance->messageScreen->gameObject()->SetActive(false);
}

}  // namespace gc
