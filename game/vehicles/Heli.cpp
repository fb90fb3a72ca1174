#include "game/vehicles/Heli.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(Heli, Script) {}

void Heli::OnTriggerEnter(Collider* other) {
  GameManager* manager = GameManager::Instance();
  if (!manager || other->gameObject()->layer() != GameLayer::kHero) return;
  // The helicopter is the object whose body carries this zone (the scene may group helicopters
  // under a parent of their own).
  auto* body = GetComponentInParent<Rigidbody>();
  if (!body) return;
  manager->helicopterBtnOn(body->gameObject(), transform()->childCount() > 0 ? transform()->GetChild(0) : transform());
  if (manager->btnHeli) manager->btnHeli->SetActive(true);
}

void Heli::OnTriggerExit(Collider* other) {
  GameManager* manager = GameManager::Instance();
  if (!manager || other->gameObject()->layer() != GameLayer::kHero) return;
  if (manager->btnHeli) manager->btnHeli->SetActive(false);
}

}  // namespace gc
