/*
 * Waits in a coroutine begun by Start, so frames keep running meanwhile, then loads the chosen
 * scene.
 */
#include "game/frontend/StartNextScene.h"

#include "engine/core/Reflection.h"
#include "engine/scene/SceneManager.h"

namespace gc {

GC_REFLECT(StartNextScene, Script) {
  type.Field("mNextScene", &StartNextScene::mNextScene)
      .Field("mPlaySceneInSeconds", &StartNextScene::mPlaySceneInSeconds);
}

void StartNextScene::Start() { StartCoroutine(WaitThenLoad()); }

Routine StartNextScene::WaitThenLoad() {
  // mPlaySceneInSeconds is read here, when the wait begins.
  co_await WaitForSeconds{mPlaySceneInSeconds};
  SceneManager::LoadScene(mNextScene);
}

}  // namespace gc
