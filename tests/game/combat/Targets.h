/*
 * Recorders that take the place of damageable things in the combat tests. Each joins Script, so
 * AddComponent can attach it, with one target interface whose damage call appends to taken. Blows
 * stay in call order, so comparing against a one-element list checks the amount and that it came
 * once.
 */
#pragma once
#include <vector>

#include "engine/core/Script.h"
#include "game/combat/DamageTargets.h"

namespace gc::test {

// Stand-ins for the game's damageable things: each keeps the blows it was dealt.
struct RobotStandIn : Script, RobotTarget {
  std::vector<float> taken;
  void ReduceEnemyHealth(float damage) override { taken.push_back(damage); }
};
struct RunnerStandIn : Script, RunnerTarget {
  std::vector<float> taken;
  void ReduceEnemyHealth(float damage) override { taken.push_back(damage); }
};
struct CivilianStandIn : Script, CivilianTarget {
  std::vector<float> taken;
  void GetDamage(float damageAmt) override { taken.push_back(damageAmt); }
};
struct BlastStandIn : Script, BlastTarget {
  std::vector<float> taken;
  // Keeps the object of the latest blow only, and stays null until one lands.
  GameObject* hitObject = nullptr;
  void GetDamage(float damage, GameObject* hit) override {
    taken.push_back(damage);
    hitObject = hit;
  }
};
struct Blast2StandIn : Script, Blast2Target {
  std::vector<float> taken;
  void GetDamage(float damage, GameObject*) override { taken.push_back(damage); }
};

}  // namespace gc::test
