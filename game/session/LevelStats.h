#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// What the scene tells the mission controller about one level: its reward, its scripted objects
// (switched on and off by index) and its instruction texts.
class LevelStats : public Script {
 public:
  float time = 0.0f;
  int cashReward = 0;
  std::vector<Ref<GameObject>> mainObjectives;
  std::vector<std::string> objectiveInstructions;
  std::vector<ClipPtr> voiceOver;
  std::vector<std::string> subtitles;
  std::vector<Ref<GameObject>> Enemies;
};

}  // namespace gc
