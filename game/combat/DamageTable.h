#pragma once

namespace gc {

class GameObject;

// Who takes the hit of a shot or blow, by what the target is.
enum class Receiver { None, Blast, Blast2, Robot, Runner, Civilian };

// What fired: the hero's guns and minigun, his bazooka, or a vehicle's bullet.
enum class ShotKind { Gun, Bazooka, VehicleBullet };

struct DamageRule {
  Receiver receiver = Receiver::None;
  float amount = 0.0f;
};

// The damage a shot deals to an object on `layer`. The guns hurt robots and runners by the hero's
// bullet damage (`gunDamage`); every other amount is the weapon's own.
DamageRule DamageFor(ShotKind kind, int layer, float gunDamage);

// Deals `amount` to the receiver's component on `target`. A target without that component (a
// charge tagged as flesh, a box on the civilians' layer) takes nothing and says so in the log;
// false then.
bool Hurt(Receiver receiver, GameObject* target, float amount);

// Looks the rule up by the target's layer and deals it.
void ApplyShot(ShotKind kind, GameObject* target, float gunDamage);

}  // namespace gc
