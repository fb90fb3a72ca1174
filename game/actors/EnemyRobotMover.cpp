/*
 * Drifts the animator's idle blend to a randomly drawn whole number, holds it for 8 s and draws
 * again, in a coroutine that Start launches once Awake has found the animator.
 */
#include "game/actors/EnemyRobotMover.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/actors/EnemyRobotShooter.h"

namespace gc {

GC_REFLECT(EnemyRobotMover, Script) {
  type.Field("animator", &EnemyRobotMover::animator)
      .Field("maxIdleAnim", &EnemyRobotMover::maxIdleAnim)
      .Field("random", &EnemyRobotMover::random)
      .Method("DisableThings", &EnemyRobotMover::DisableThings);
}

void EnemyRobotMover::Awake() { animator = GetComponent<Animator>(); }

void EnemyRobotMover::Start() {
  if (animator) StartCoroutine(BlendIdles());
}

Routine EnemyRobotMover::BlendIdles() {
  constexpr float kStep = 0.01f;  // of the "Idle" blend, per frame
  while (animator) {
    // The cast drops the fraction, so whole parts are compared: climbing from 0 to 2 takes about
    // 200 frames of 0.01.
    while (animator && static_cast<int>(animator->GetFloat("Idle")) != random) {
      float idle = animator->GetFloat("Idle");
      animator->SetFloat("Idle", idle + (idle < static_cast<float>(random) ? kStep : -kStep));
      co_await NextFrame{};
    }
    co_await WaitForSeconds{8.0f};
    // The upper bound is exclusive, so at least 1 is needed for a valid range; a maxIdleAnim of 0
    // then draws 0.
    random = Random::Range(0, std::max(maxIdleAnim, 1));
  }
}

void EnemyRobotMover::DisableThings() {
  auto* shooter = GetComponent<EnemyRobotShooter>();
  if (shooter && shooter->agent) shooter->agent->SetEnabled(false);
}

}  // namespace gc
