#pragma once

namespace gc {

// The layers the hero's shots, blows and bullets read, as content/physics/layers.json names them.
// The scene puts every damageable object and every surface on one of these.
namespace CombatLayer {
inline constexpr int kDefault = 0;
inline constexpr int kVehicle = 10;  // cars and charges that a shot sets off
inline constexpr int kHero = 11;
inline constexpr int kDirt = 12;
inline constexpr int kWood = 13;
inline constexpr int kMetal = 14;
inline constexpr int kConcrete = 15;
inline constexpr int kRobot = 16;
inline constexpr int kRunner = 17;
inline constexpr int kCivilian = 19;
inline constexpr int kStaticTank = 23;  // the second kind of charge
}  // namespace CombatLayer

// The tag of the robots' bodies that a punch or kick hurts.
inline constexpr const char* kFleshTag = "Flesh";

}  // namespace gc
