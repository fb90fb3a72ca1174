#include "game/frontend/SplashScreen.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace gc {

GC_REFLECT(SplashScreen, Script) {
  type.Field("nextSceneName", &SplashScreen::nextSceneName)
      .Method("NextSceneCall", &SplashScreen::NextSceneCall)
      .Method("NextScene", &SplashScreen::NextScene);
}

void SplashScreen::Start() {
  Time::SetTimeScale(1.0f);
  Invoke("NextSceneCall", kShowSeconds);
  // The analytics client is opened by the application before the first scene.
}

void SplashScreen::NextSceneCall() { SceneManager::LoadScene(nextSceneName); }

void SplashScreen::NextScene() { SceneManager::LoadScene(nextSceneName); }

}  // namespace gc
