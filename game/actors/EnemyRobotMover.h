#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"

namespace gc {

class Animator;

// Owns the robot's animator: while it stands it drifts from one idle variant to another, picking
// a new one at random every 8 seconds.
class EnemyRobotMover : public Script {
 public:
  Ref<Animator> animator;
  int maxIdleAnim = 1;
  int random = 0;

  void Awake() override;
  void Start() override;
  // Stops the robot's legs (an animation's event or the scene calls it).
  void DisableThings();

 private:
  Routine BlendIdles();
};

}  // namespace gc
