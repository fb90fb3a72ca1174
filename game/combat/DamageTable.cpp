/*
 * Decides what a shot does to an object and delivers it. ApplyShot takes the target's layer to
 * DamageFor, which picks the table for the kind of shot and returns a receiver with an amount;
 * Hurt then finds the matching component on the target and calls it. Hurt can also be called
 * directly with a receiver already chosen, which bypasses the layer tables. The code keeps no
 * state, so a result depends on the arguments and the target alone.
 */
#include "game/combat/DamageTable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/session/GameLayers.h"
#include "game/combat/DamageTargets.h"

namespace gc {

namespace {

constexpr float kGunBlastDamage = 10.0f;
constexpr float kGunCivilianDamage = 10.0f;
constexpr float kBazookaDamage = 500.0f;
constexpr float kVehicleBulletDamage = 20.0f;
constexpr float kVehicleBulletBlast2Damage = 10.0f;

// Only robots and runners feel the gun's own strength. With gunDamage 25 a robot takes 25, while a
// civilian or a charge still takes 10.
DamageRule GunRule(int layer, float gunDamage) {
  switch (layer) {
    case GameLayer::kVehicle: return {Receiver::Blast, kGunBlastDamage};
    case GameLayer::kRobot: return {Receiver::Robot, gunDamage};
    case GameLayer::kRunner: return {Receiver::Runner, gunDamage};
    case GameLayer::kCivilian: return {Receiver::Civilian, kGunCivilianDamage};
    case GameLayer::kStaticTank: return {Receiver::Blast2, kGunBlastDamage};
    default: return {};
  }
}

// The bazooka's heavy hit sets off charges and kills, but does nothing to the second kind of charge.
DamageRule BazookaRule(int layer) {
  switch (layer) {
    case GameLayer::kVehicle: return {Receiver::Blast, kBazookaDamage};
    case GameLayer::kRobot: return {Receiver::Robot, kBazookaDamage};
    case GameLayer::kRunner: return {Receiver::Runner, kBazookaDamage};
    case GameLayer::kCivilian: return {Receiver::Civilian, kBazookaDamage};
    default: return {};
  }
}

// Runners have no case here, so a vehicle's bullet passes them by without damage. The second kind
// of charge takes 10 where the other receivers take 20.
DamageRule VehicleBulletRule(int layer) {
  switch (layer) {
    case GameLayer::kVehicle: return {Receiver::Blast, kVehicleBulletDamage};
    case GameLayer::kRobot: return {Receiver::Robot, kVehicleBulletDamage};
    case GameLayer::kCivilian: return {Receiver::Civilian, kVehicleBulletDamage};
    case GameLayer::kStaticTank: return {Receiver::Blast2, kVehicleBulletBlast2Damage};
    default: return {};
  }
}

const char* NameOf(Receiver receiver) {
  switch (receiver) {
    case Receiver::Blast: return "an explosive";
    case Receiver::Blast2: return "a charge of the second kind";
    case Receiver::Robot: return "a robot";
    case Receiver::Runner: return "a runner";
    case Receiver::Civilian: return "a civilian";
    case Receiver::None: break;
  }
  return "nothing";
}

// Looks the component up by its target interface, so this code needs no concrete class. The result
// says that a receiver was found, not that it lost health: a runner whose mission forbids damage
// still yields true.
template <class T, class... Args>
bool Deal(GameObject* target, void (T::*hit)(Args...), Args... args) {
  T* receiver = target->GetComponent<T>();
  if (receiver) (receiver->*hit)(args...);
  return receiver != nullptr;
}

}  // namespace

DamageRule DamageFor(ShotKind kind, int layer, float gunDamage) {
  switch (kind) {
    case ShotKind::Gun: return GunRule(layer, gunDamage);
    case ShotKind::Bazooka: return BazookaRule(layer);
    case ShotKind::VehicleBullet: return VehicleBulletRule(layer);
  }
  // Reached only by a value outside the enumerators; the empty rule then means no damage.
  return {};
}

// Maps the receiver to its interface and method. A null target or Receiver::None returns false
// silently, before the warning below can apply.
bool Hurt(Receiver receiver, GameObject* target, float amount) {
  if (!target || receiver == Receiver::None) return false;
  bool dealt = false;
  switch (receiver) {
    case Receiver::Blast:
      // The two charge interfaces also take the object that was hit, so target is passed twice:
      // once to search and once as an argument.
      dealt = Deal<BlastTarget, float, GameObject*>(target, &BlastTarget::GetDamage, amount, target);
      break;
    case Receiver::Blast2:
      dealt = Deal<Blast2Target, float, GameObject*>(target, &Blast2Target::GetDamage, amount, target);
      break;
    case Receiver::Robot: dealt = Deal<RobotTarget, float>(target, &RobotTarget::ReduceEnemyHealth, amount); break;
    case Receiver::Runner: dealt = Deal<RunnerTarget, float>(target, &RunnerTarget::ReduceEnemyHealth, amount); break;
    case Receiver::Civilian: dealt = Deal<CivilianTarget, float>(target, &CivilianTarget::GetDamage, amount); break;
    case Receiver::None: break;
  }
  // The layer or the caller promised a receiver that the object lacks, so the log names the path
  // and layer to show which scene object to look at.
  if (!dealt)
    Debug::LogWarning("\"" + target->path() + "\" on layer " + std::to_string(target->layer()) + " was hit as " +
                      NameOf(receiver) + " but is none: no damage");
  return dealt;
}

void ApplyShot(ShotKind kind, GameObject* target, float gunDamage) {
  if (!target) return;
  DamageRule rule = DamageFor(kind, target->layer(), gunDamage);
  // Layers outside the table, such as a wall's, give None and end here without a warning.
  if (rule.receiver != Receiver::None) Hurt(rule.receiver, target, rule.amount);
}

}  // namespace gc
