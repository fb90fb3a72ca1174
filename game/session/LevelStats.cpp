/*
 * Publishes one level's reward, scripted objects and texts through reflection under their member
 * names; a new member needs its own entry here to be published.
 */
#include "game/session/LevelStats.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(LevelStats, Script) {
  type.Field("time", &LevelStats::time)
      .Field("cashReward", &LevelStats::cashReward)
      .Field("mainObjectives", &LevelStats::mainObjectives)
      .Field("objectiveInstructions", &LevelStats::objectiveInstructions)
      .Field("voiceOver", &LevelStats::voiceOver)
      .Field("subtitles", &LevelStats::subtitles)
      .Field("Enemies", &LevelStats::Enemies);
}

}  // namespace gc
