#pragma once
#include <string>

#include "engine/core/Script.h"

namespace gc {

// The first scene of the build: shows the title for two seconds, then loads the scene the splash
// names (the consent screen on a player's first start).
class SplashScreen : public Script {
 public:
  static constexpr float kShowSeconds = 2.0f;

  std::string nextSceneName;

  void Start() override;
  // The scheduled advance.
  void NextSceneCall();
  // The same advance for a control, before the two seconds are up.
  void NextScene();
};

}  // namespace gc
