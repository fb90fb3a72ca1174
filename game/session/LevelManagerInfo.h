#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace gc {

// One level's entry in a level manager's list: a plain record, written in scene files as an
// object {"isStory": ..., "levelName": ..., "missionTxt": ..., "levelTime": ..., "mainObjectives": [...]}.
struct LevelManagerInfo {
  bool isStory = false;
  std::string levelName;
  std::string missionTxt;
  float levelTime = 0.0f;
  std::vector<Ref<GameObject>> mainObjectives;
};

template <>
struct ValueTraits<LevelManagerInfo> {
  static const char* Name() { return "LevelManagerInfo"; }
  static void Read(const Json& j, LevelManagerInfo& v, LoadContext& ctx);
  static Json Write(const LevelManagerInfo& v);
  static void Copy(LevelManagerInfo& d, const LevelManagerInfo& s, const CloneMap& m);
};

}  // namespace gc
