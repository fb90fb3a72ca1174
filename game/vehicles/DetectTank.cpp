/*
 * Turns the hero's crossing of the trigger into calls on the game manager; colliders on other
 * layers are ignored. Entering hands over this zone and shows the tank button, while leaving only
 * hides the button.
 */
#include "game/vehicles/DetectTank.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(DetectTank, Script) {}

void DetectTank::OnTriggerEnter(Collider* other) {
  GameManager* manager = GameManager::Instance();
  if (!manager || other->gameObject()->layer() != GameLayer::kHero) return;
  manager->tankBtnOn(gameObject());
  if (manager->btnTank) manager->btnTank->SetActive(true);
}

void DetectTank::OnTriggerExit(Collider* other) {
  GameManager* manager = GameManager::Instance();
  if (!manager || other->gameObject()->layer() != GameLayer::kHero) return;
  if (manager->btnTank) manager->btnTank->SetActive(false);
}

}  // namespace gc
