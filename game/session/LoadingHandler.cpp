/*
 * Drives the loading screen: OnEnable starts the background load with activation held back, and
 * Update fills the bar, then releases the scene. The bar follows the clock, not the load's real
 * progress.
 */
#include "game/session/LoadingHandler.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gc {

GC_REFLECT(LoadingHandler, Script) {
  type.Field("nextScene", &LoadingHandler::nextScene)
      .Field("image", &LoadingHandler::image)
      .Field("loadingpercent", &LoadingHandler::loadingpercent)
      .Field("oneCall", &LoadingHandler::oneCall);
}

std::string LoadingHandler::FormatPercent(float fill) { return std::to_string(std::lround(fill * 100.0f)) + "%"; }

void LoadingHandler::OnEnable() {
  // Switching the panel off and on again must not start a second load.
  if (begun_) return;
  begun_ = true;
  // The loading screen is also opened from a paused game.
  Time::SetTimeScale(1.0f);
  async = SceneManager::LoadSceneAsync(nextScene);
  async->allowSceneActivation = false;
  oneCall = true;
}

void LoadingHandler::Update() {
  image->SetFillAmount(image->fillAmount() + Time::unscaledDeltaTime() / kFillSeconds);
  loadingpercent->SetText(FormatPercent(image->fillAmount()));
  // From an empty bar, 0.99 is reached after about 4.95 seconds; oneCall keeps the release to a
  // single time.
  if (image->fillAmount() >= 0.99f && oneCall) {
    image->SetFillAmount(1.0f);
    loadingpercent->SetText("Done!");
    async->allowSceneActivation = true;
    oneCall = false;
  }
}

}  // namespace gc
