#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "kits/city/CityDescription.h"
#include "kits/city/FacadeStyle.h"

namespace gc {

// What a box of the city is, for colliders, navigation and colour.
enum class CityPartKind {
  Ground,
  Road,
  Sidewalk,
  Building,
  Pier,
  Fence,
  Helipad,
  ShopFront,
  Tree,
  Water,
  Park,
  Roof,
  Kerb,
  Marking
};

struct CityBox {
  CityPartKind kind;
  Vector3 center;
  Vector3 size;
  Color color;
  float yaw = 0.0f;                         // degrees about Y
  FacadeStyle facade = FacadeStyle::Plain;  // of a building's walls
};

// A point of a lane: traffic drives from a node to one of its `next` nodes.
struct LaneNode {
  Vector3 position;
  Vector3 direction;        // of travel
  std::vector<int> next;    // indices into lanes
  bool atJunction = false;  // a node where lanes meet: give way here
};

// A point of a sidewalk; pedestrians walk between linked nodes.
struct PathNode {
  Vector3 position;
  std::vector<int> links;
};

// The whole city as plain data: boxes to build, lanes to drive, paths to walk, places to use.
struct CityLayout {
  CityDescription description;
  float width = 0, depth = 0;  // extent along X and Z, centred on the origin in X
  float minZ = 0, maxZ = 0;    // harbour water from minZ to the quay at 0... maxZ north edge
  std::vector<CityBox> boxes;
  std::vector<LaneNode> lanes;
  std::vector<PathNode> paths;
  Vector3 helipad, gunShopDoor, baseGate, parkCentre;
  std::vector<Vector3> parkingSpots;  // kerbside spots facing along the road, for parked cars
  std::vector<Vector3> parkingDirections;

  static CityLayout Generate(const CityDescription& description);
  size_t CountOf(CityPartKind kind) const;
};

}  // namespace gc
