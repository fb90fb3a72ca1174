/*
 * Reports a collision to the session's GameManager as a helicopter landing, provided the other
 * object lies on the pad layer.
 */
#include "game/vehicles/HeliLand.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collision.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(HeliLand, Script) {}

void HeliLand::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || other->layer() != GameLayer::kHeliPad) return;
  Debug::Log("helicopter touched pad \"" + gameObject()->name() + "\" on layer " + std::to_string(other->layer()));
  // Without a running manager the touch is logged and nothing else happens.
  if (GameManager* manager = GameManager::Instance()) manager->heliLand(other);
}

}  // namespace gc
