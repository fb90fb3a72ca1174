/*
 * Builds the walkers' shared data: the floor and building boxes become a navigation mesh, and
 * random points on it become starts and targets.
 */
#include "benchmarks/physics/CityNav.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace gc::bench {

const CityNav& CityNav::For(const CityLayout& layout) {
  // Filled on the first call only, so later calls return that same mesh whatever layout they pass.
  static const CityNav nav = [&] {
    CityNav n;
    NavGeometry geometry;
    geometry.AddFloor({0, 0, 0}, layout.extent * 2.0f, layout.extent * 2.0f, NavArea::Road);
    for (const auto& b : layout.buildings) geometry.AddBox(b.center, b.size, Quaternion::identity());
    n.mesh = NavMeshBuilder().Build(geometry);
    Random::InitState(31);
    Vector3 p;
    for (int i = 0; i < kAgents; ++i) n.starts.push_back(n.mesh->RandomPoint(p) ? p : Vector3{});
    for (int i = 0; i < kAgents * kTargetsPerAgent; ++i) n.targets.push_back(n.mesh->RandomPoint(p) ? p : Vector3{});
    return n;
  }();
  return nav;
}

}  // namespace gc::bench
