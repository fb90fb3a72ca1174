/*
 * Turns a collision into lost health: OnCollisionEnter collects the struck layer, the vehicle's
 * kind and its speed, Damage turns them into an amount, and the target found from the struck
 * object upwards takes it.
 */
#include "game/player/CarRamming.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/combat/DamageTargets.h"
#include "game/session/GameLayers.h"
#include "kits/driving/BikeController.h"

namespace gc {

GC_REFLECT(CarRamming, Script) {}

float CarRamming::Damage(int layer, bool bike, float speed) {
  // At 30 km/h a runner takes 60; at exactly 25 he takes nothing.
  if (layer == GameLayer::kRunner) return speed > kRunnerSpeed ? 2.0f * speed : 0.0f;
  if (layer != GameLayer::kRobot) return 0.0f;
  // At 40 km/h a bike deals 40 and a car nothing, because a car has to pass 50.
  if (!bike && speed > kCarRobotSpeed) return 50.0f;
  if (bike && speed > kBikeRobotSpeed) return 40.0f;
  return 0.0f;
}

void CarRamming::OnCollisionEnter(const Collision& collision) {
  auto* vehicle = GetComponent<VehicleController>();
  if (!vehicle || !collision.collider) return;
  GameObject* other = collision.collider->gameObject();
  float damage = Damage(other->layer(), dynamic_cast<BikeController*>(vehicle) != nullptr, vehicle->speed);
  if (damage <= 0.0f) return;
  if (other->layer() == GameLayer::kRunner) {
    if (auto* runner = other->GetComponentInParent<RunnerTarget>()) runner->ReduceEnemyHealth(damage);
  } else if (auto* robot = other->GetComponentInParent<RobotTarget>()) {
    robot->ReduceEnemyHealth(damage);
  }
}

}  // namespace gc
