#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavGeometry.h"
#include "kits/city/CityLayout.h"

namespace gc {

// One group of the city's boxes: merged into one collider, and drawn sector by sector.
struct CityMeshGroup {
  const char* name;
  int layer;
  const char* tag;
  std::vector<CityPartKind> kinds;
  bool collides = true;
  const char* material = nullptr;  // a content material for the whole group, else vertex colours
  std::vector<CityBox> boxes;
  std::vector<Vector3> positions;  // collision mesh corners, world space
  std::vector<int> triangles;      // three indices per triangle, outward facing
};

// Turns a city layout into the meshes its objects draw and collide with, and the geometry its
// navigation mesh is built from.
class CityGeometry {
 public:
  // The groups, by what a shot or a foot meets: dirt, concrete, wood, metal, the helipad, water.
  static std::vector<CityMeshGroup> Groups(const CityLayout& layout);
  // Walkable floors (ground, roads, sidewalks, park, piers, helipad) and blocking boxes.
  static NavGeometry Navigation(const CityLayout& layout);
};

}  // namespace gc
