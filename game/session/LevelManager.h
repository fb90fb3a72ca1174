#pragma once
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "game/session/LevelManagerInfo.h"

namespace gc {

// Scene data about the story levels and their scenes; carries configuration only.
class LevelManager : public Script {
 public:
  std::vector<std::string> storyTxt;
  std::vector<Ref<Transform>> levelScenes;
  std::vector<float> scenesLength;
  std::vector<LevelManagerInfo> Levels;
};

}  // namespace gc
