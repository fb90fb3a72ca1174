/*
 * Counts kills and turns the second into a delayed spawn; Generate then places the pair and zeroes
 * the count, so that the next two kills can bring another.
 */
#include "game/actors/GangsterInOpenWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Instantiate.h"

namespace gc {

GC_REFLECT(GangsterInOpenWorld, Script) {
  type.Field("gangstar1", &GangsterInOpenWorld::gangstar1)
      .Field("gangstar2", &GangsterInOpenWorld::gangstar2)
      .Field("postion1", &GangsterInOpenWorld::postion1)
      .Field("postion2", &GangsterInOpenWorld::postion2)
      .State("count", &GangsterInOpenWorld::count)
      .Method("killingGangsterOpenWorld", &GangsterInOpenWorld::killingGangsterOpenWorld)
      .Method("Generate", &GangsterInOpenWorld::Generate);
}

void GangsterInOpenWorld::Awake() { instance = this; }

void GangsterInOpenWorld::killingGangsterOpenWorld() {
  ++count;
  // Tests for equality so that a third kill during the wait does not schedule a second pair.
  if (count == kKillsPerPair) Invoke("Generate", kPairDelay);
}

void GangsterInOpenWorld::Generate() {
  Spawn(gangstar1.get(), postion1.get());
  Spawn(gangstar2.get(), postion2.get());
  // Kills made during the wait are dropped here: a count of 3 goes back to 0, not to 1.
  count = 0;
}

// A gangster kept switched off in the scene as the pattern comes out awake.
void GangsterInOpenWorld::Spawn(GameObject* gangster, Transform* post) {
  if (!gangster || !post) {
    Debug::LogWarning("GangsterInOpenWorld: a gangster or his post is missing; none comes");
    return;
  }
  if (GameObject* copy = Instantiate(gangster, post->position(), Quaternion::identity())) copy->SetActive(true);
}

}  // namespace gc
