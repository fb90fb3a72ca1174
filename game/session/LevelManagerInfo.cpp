/*
 * Turns a level record into JSON and back, and copies it when objects are cloned. Read checks the
 * shape and the keys first, then hands each member to ReadMember. Members are listed by hand, so a
 * new one has to be added to the key check, Read, Write and Copy alike.
 */
#include "game/session/LevelManagerInfo.h"

namespace gc {

namespace {

// A missing key leaves the value as it was. An error is rethrown with the key in front, so a bad
// levelTime is reported as "levelTime: ...".
template <class T>
void ReadMember(const Json& j, const char* key, T& value, LoadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    ValueTraits<T>::Read(*it, value, ctx);
  } catch (const FieldError& e) {
    throw FieldError(std::string(key) + ": " + e.what());
  }
}

}  // namespace

void ValueTraits<LevelManagerInfo>::Read(const Json& j, LevelManagerInfo& v, LoadContext& ctx) {
  if (!j.is_object()) ThrowFieldType("LevelManagerInfo object", j);
  // This runs before any member is read, so an unknown key leaves the record untouched.
  for (const auto& [key, value] : j.items())
    if (key != "isStory" && key != "levelName" && key != "missionTxt" && key != "levelTime" && key != "mainObjectives")
      throw FieldError("unknown LevelManagerInfo member \"" + key + "\"");
  ReadMember(j, "isStory", v.isStory, ctx);
  ReadMember(j, "levelName", v.levelName, ctx);
  ReadMember(j, "missionTxt", v.missionTxt, ctx);
  ReadMember(j, "levelTime", v.levelTime, ctx);
  ReadMember(j, "mainObjectives", v.mainObjectives, ctx);
}

Json ValueTraits<LevelManagerInfo>::Write(const LevelManagerInfo& v) {
  return Json{{"isStory", v.isStory},
              {"levelName", v.levelName},
              {"missionTxt", v.missionTxt},
              {"levelTime", v.levelTime},
              {"mainObjectives", ValueTraits<std::vector<Ref<GameObject>>>::Write(v.mainObjectives)}};
}

void ValueTraits<LevelManagerInfo>::Copy(LevelManagerInfo& d, const LevelManagerInfo& s, const CloneMap& m) {
  d.isStory = s.isStory;
  d.levelName = s.levelName;
  d.missionTxt = s.missionTxt;
  d.levelTime = s.levelTime;
  ValueTraits<std::vector<Ref<GameObject>>>::Copy(d.mainObjectives, s.mainObjectives, m);
}

}  // namespace gc
