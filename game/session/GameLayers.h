#pragma once

namespace gc {

// The layers the game's rules read, as content/physics/layers.json names them: what a shot, a
// blow or a bullet does depends on the layer of what it hits, and the scene puts every surface
// and every damageable object on one of these.
namespace GameLayer {
inline constexpr int kDefault = 0;
inline constexpr int kVehicle = 10;  // cars and charges that a shot sets off ("Vehicle")
inline constexpr int kHero = 11;
inline constexpr int kDirt = 12;  // surfaces that show a shot's impact dust
inline constexpr int kWood = 13;
inline constexpr int kMetal = 14;
inline constexpr int kConcrete = 15;
inline constexpr int kRobot = 16;       // ground robot enemies
inline constexpr int kRunner = 17;      // runners
inline constexpr int kCivilian = 19;    // civilians
inline constexpr int kHeliPad = 22;     // where the helicopter lands
inline constexpr int kStaticTank = 23;  // the second kind of charge
}  // namespace GameLayer

// The hero's weapon numbers: the index into his weapon list and his number in the owned list.
namespace WeaponSlot {
inline constexpr int kLastRayGun = 11;  // 0 to 11 are ray-cast guns
inline constexpr int kMinigun = 12;
inline constexpr int kBazooka = 13;
}  // namespace WeaponSlot

// The tag of the robots' bodies that a punch or kick hurts.
inline constexpr const char* kFleshTag = "Flesh";
// The tags a missile reads on what it hits: a car of the traffic kit, and a police car or
// static tank.
inline constexpr const char* kVehicleTag = "Vehicle";
inline constexpr const char* kStaticTankTag = "StaticTank";

}  // namespace gc
