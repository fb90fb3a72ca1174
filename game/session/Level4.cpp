#include "game/session/Level4.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/GameManager.h"
#include "game/session/ZoneReactions.h"

namespace gc {

GC_REFLECT(Level4, Script) {}

// The car's colliders sit on its parts; the tag is the car's own.
void Level4::OnTriggerEnter(Collider* other) {
  Rigidbody* body = other->attachedRigidbody();
  GameObject* car = body ? body->gameObject() : other->gameObject();
  GameManager* game = GameManager::Instance();
  if (!game || !car->CompareTag("DropCarLV4") || !gameObject()->activeInHierarchy()) return;
  ConsumeZone(gameObject());
  game->DropVehicle();
}

}  // namespace gc
