#pragma once
#include <memory>

#include "kits/city/CityLayout.h"
#include "kits/driving/LaneGraph.h"
#include "kits/driving/TrafficCar.h"
#include "kits/driving/TrafficDespawn.h"
#include "kits/driving/TrafficManager.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {

// A small grid city of flat ground with its lanes, a traffic car template and a manager.
class TrafficWorld : public DrivingWorld {
 protected:
  void BuildCity(int blocks, float spawnRadius) {
    CityDescription d;
    d.blocksX = d.blocksZ = blocks;
    d.harbourDepth = 10.0f;
    d.pierCount = 0;
    d.parkX = d.baseX = d.helipadX = d.gunShopX = -1;
    layout = CityLayout::Generate(d);
    int tiles = int(layout.width / 100.0f) + 2;
    Ground(tiles, tiles);
    // Ground() lays tiles from z = -150; the city runs from z = 0 to its depth.
    templateCar = Car({0, -500.0f, 0});
    templateCar->gameObject()->AddComponent<TrafficCar>();
    templateCar->gameObject()->AddComponent<TrafficDespawn>();
    templateCar->gameObject()->SetActive(false);
    heroMarker = Create("HeroMarker");
    heroMarker->SetTag("Player");
    heroMarker->transform()->SetPosition(Centre());
    manager = CreateWith<TrafficManager>("Traffic");
    manager->vehicleTemplates = {templateCar->gameObject()};
    manager->spawnRadius = spawnRadius;
    manager->despawnRadius = spawnRadius + 40.0f;
    manager->minSpawnDistance = std::min(60.0f, spawnRadius * 0.4f);
    manager->SetLaneGraph(std::make_shared<LaneGraph>(layout.lanes));
  }
  Vector3 Centre() const { return {0.0f, 0.0f, layout.depth * 0.5f}; }

  // Whether a point lies on a road of the layout (junctions are where two roads cross).
  bool OnRoad(Vector3 p, float margin = 0.3f) const {
    for (const CityBox& b : layout.boxes)
      if (b.kind == CityPartKind::Road && std::fabs(p.x - b.center.x) <= b.size.x * 0.5f + margin &&
          std::fabs(p.z - b.center.z) <= b.size.z * 0.5f + margin)
        return true;
    return false;
  }

  CityLayout layout;
  CarController* templateCar = nullptr;
  GameObject* heroMarker = nullptr;
  TrafficManager* manager = nullptr;
};

}  // namespace gc::test
