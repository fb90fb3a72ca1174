#pragma once
#include <vector>

#include "benchmarks/physics/CityLayout.h"
#include "benchmarks/physics/CityNav.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/physics/PhysicsWorld.h"

namespace gc::bench {

// The benchmark city built through the engine's physics world and navigation crowd.
class EngineCity {
 public:
  explicit EngineCity(const CityLayout& layout);
  // One fixed step with the step's car input, kicks, rays and events.
  void Step(int step);
  bool CastRay(int index);
  size_t eventCount() const { return events_; }
  int rayHits() const { return hits_; }

 private:
  const CityLayout& layout_;
  PhysicsWorld world_;
  const CityNav& nav_;
  NavCrowd crowd_;
  std::vector<NavAgentId> agents_;
  std::vector<BodyId> props_, cars_, walkers_;
  std::vector<std::vector<WheelId>> wheels_;
  size_t events_ = 0;
  int hits_ = 0;
};

}  // namespace gc::bench
