/*
 * Publishes the four configuration lists through reflection under fixed names; no code here reads
 * or checks their contents.
 */
#include "game/session/LevelManager.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(LevelManager, Script) {
  type.Field("storyTxt", &LevelManager::storyTxt)
      .Field("levelScenes", &LevelManager::levelScenes)
      .Field("scenesLength", &LevelManager::scenesLength)
      .Field("Levels", &LevelManager::Levels);
}

}  // namespace gc
