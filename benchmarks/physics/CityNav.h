#pragma once
#include <memory>
#include <vector>

#include "benchmarks/physics/CityLayout.h"
#include "engine/navigation/NavMesh.h"

namespace gc::bench {

// The walkers of the benchmark city: a navigation mesh built once from the same streets and
// buildings, and for each agent a start and a round of targets, so both worlds walk alike.
struct CityNav {
  static constexpr int kAgents = 300;
  static constexpr int kTargetsPerAgent = 8;
  static constexpr int kRetargetSteps = 150;

  std::unique_ptr<NavMesh> mesh;
  std::vector<Vector3> starts;
  std::vector<Vector3> targets;  // kTargetsPerAgent per agent

  static const CityNav& For(const CityLayout& layout);
  // Whether agent `i` is sent on at `step`, and where.
  static bool Retargets(int agent, int step) { return (agent + step) % kRetargetSteps == 0; }
  Vector3 Target(int agent, int step) const {
    return targets[size_t(agent * kTargetsPerAgent + (step / kRetargetSteps) % kTargetsPerAgent)];
  }
};

}  // namespace gc::bench
