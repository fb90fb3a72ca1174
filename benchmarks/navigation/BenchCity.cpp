/*
 * Builds a repeatable city for the navigation benchmarks, one grid cell at a time, from a fixed
 * random seed.
 */
#include "benchmarks/navigation/BenchCity.h"

#include "engine/math/Random.h"

namespace gc::bench {

NavGeometry BenchCity() {
  constexpr int kBlocks = 20;
  constexpr float kBlock = 30.0f;
  constexpr float kHalf = kBlocks * kBlock * 0.5f;
  Random::InitState(2024);
  NavGeometry city;
  for (int bz = 0; bz < kBlocks; ++bz) {
    for (int bx = 0; bx < kBlocks; ++bx) {
      // Centres the grid on the origin: the first block's centre is at -300 + 15 = -285 m, the
      // last at 285 m.
      Vector3 center{-kHalf + (bx + 0.5f) * kBlock, 0, -kHalf + (bz + 0.5f) * kBlock};
      city.AddFloor(center, kBlock, kBlock, NavArea::Road);
      float width = Random::Range(12.0f, 20.0f), depth = Random::Range(12.0f, 20.0f);
      float height = Random::Range(8.0f, 60.0f);
      Quaternion yaw = Quaternion::Euler(0, Random::Range(-8.0f, 8.0f), 0);
      // Half its height lifts the slab onto the ground, and it reaches 2 m past each wall.
      city.AddBox(center + Vector3{0, 0.075f, 0}, {width + 4, 0.15f, depth + 4}, yaw, NavArea::Sidewalk);
      city.AddBox(center + Vector3{0, height * 0.5f, 0}, {width, height, depth}, yaw);
    }
  }
  return city;
}

}  // namespace gc::bench
