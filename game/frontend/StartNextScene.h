#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Script.h"

namespace gc {

// Loads the scene of build index mNextScene a few seconds after its object starts.
class StartNextScene : public Script {
 public:
  int mNextScene = 1;
  float mPlaySceneInSeconds = 6.0f;

  void Start() override;

 private:
  Routine WaitThenLoad();
};

}  // namespace gc
