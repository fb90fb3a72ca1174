#pragma once
#include <memory>
#include <vector>

#include "engine/render/CharacterRig.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"

namespace gc::bench {

// The benchmark city: 2,000 buildings seen from above, 100 posed people, 40 cars, the sun
// with its shadow map, fog and an interface of panels and text. The buildings are made as the
// city generator makes them: one mesh per block of 25, so a block is culled and drawn whole;
// a car is one mesh, its body tinted by its material.
class CityView {
 public:
  static constexpr int kBuildings = 2000;
  static constexpr int kCharacters = 100;
  static constexpr int kCars = 40;

  CityView();
  // The per-frame scene update: poses, moving cars, the item list and the interface.
  void Update(float time, int width, int height, RenderScene& scene);
  // Buildings whose boxes are inside the camera's view, counted one by one.
  int VisibleBuildings(int width, int height) const;

 private:
  struct Walker {
    Vector3 start;
    float heading, speed, phase;
    const char* state;
  };
  void AddCharacters(float time, RenderScene& scene) const;
  void AddCars(float time, RenderScene& scene) const;
  void AddInterface(float time, int width, int height, RenderScene& scene) const;

  static RenderCamera Camera();

  std::vector<std::shared_ptr<Mesh>> blocks_;
  std::shared_ptr<Mesh> car_;
  std::vector<Bounds> buildingBounds_;
  std::vector<Walker> walkers_;
  std::vector<Matrix4x4> roads_;
  Material walls_, road_, ground_, carBody_[4], skin_, shirt_[3], pants_, shoes_;
};

}  // namespace gc::bench
