#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/resources/Bounds.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace gc::bench {

// The benchmark city as the game would hold it, objects with components: 2,000 buildings
// seen from above, 115 people walking, running and fighting, 105 cars driving, the sun with
// its shadow map, fog, and an interface of panels and text drawn into the overlay. The
// buildings are made as the city generator makes them, one mesh per block of 50, so a block is
// culled and drawn whole; a car is one mesh, its body tinted by its material.
class CityWorld {
 public:
  static constexpr int kBuildings = 2000;
  static constexpr int kCharacters = 115;
  static constexpr int kCars = 105;

  CityWorld();
  ~CityWorld();
  World& world() { return *world_; }
  // Buildings whose boxes are inside the camera's view, counted one by one.
  int VisibleBuildings(int width, int height) const;
  const std::vector<Bounds>& buildings() const { return buildingBounds_; }
  // People and cars whose places are inside the camera's view.
  int VisiblePeople(int width, int height) const { return Visible(people_, width, height); }
  int VisibleCars(int width, int height) const { return Visible(cars_, width, height); }

 private:
  void BuildCity();
  void AddPeople();
  void AddCars();
  void AddInterface();
  static int Visible(const std::vector<GameObject*>& objects, int width, int height);

  std::unique_ptr<World> world_;
  std::vector<Bounds> buildingBounds_;
  std::shared_ptr<Mesh> car_;
  std::vector<std::shared_ptr<Mesh>> blocks_;
  std::vector<GameObject*> people_, cars_;  // live as long as the world
};

}  // namespace gc::bench
