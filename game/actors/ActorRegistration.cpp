// Actors: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "game/actors/ActorRegistration.h"

#include "engine/core/ClassValues.h"
#include "engine/core/Reflection.h"
#include "engine/navigation/NavigationRegistration.h"
#include "game/actors/Blast.h"
#include "game/actors/Blast2.h"
#include "game/actors/GangsterInOpenWorld.h"
#include "game/player/PlayerRegistration.h"

namespace gc {

void RegisterActorTypes() {
  RegisterPlayerTypes();
  RegisterNavigationTypes();
  GC_REGISTER(ADExplosionForce);
  GC_REGISTER(AirStrike);
  GC_REGISTER(Blast);
  ClassValues::AddReset(&Blast::ResetClassValues);
  GC_REGISTER(Blast2);
  ClassValues::AddReset(&Blast2::ResetClassValues);
  GC_REGISTER(CiviliansAI);
  GC_REGISTER(EnemyBulletMover);
  GC_REGISTER(EnemyFireGrounded1);
  GC_REGISTER(EnemyFireGroundedRobot);
  GC_REGISTER(EnemyRobotMover);
  GC_REGISTER(EnemyRobotShooter);
  GC_REGISTER(GangsterInOpenWorld);
  ClassValues::AddReset(&GangsterInOpenWorld::ResetClassValues);
  GC_REGISTER(MissileMover);
  GC_REGISTER(SpookyRunner);
  GC_REGISTER(TNT);
  GC_REGISTER(Ragdoll);
}

}  // namespace gc
