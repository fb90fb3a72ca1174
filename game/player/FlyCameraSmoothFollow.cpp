/*
 * Looks up the active player on each enable and follows its transform, or nothing when there is no
 * player.
 */
#include "game/player/FlyCameraSmoothFollow.h"

#include "engine/core/Reflection.h"
#include "game/session/GameManager.h"

namespace gc {

GC_REFLECT(FlyCameraSmoothFollow, FollowCamera) {}

void FlyCameraSmoothFollow::OnEnable() {
  GameManager* game = GameManager::Instance();
  GameObject* player = game ? game->activePlayer().get() : nullptr;
  target = player ? player->transform() : nullptr;
}

}  // namespace gc
