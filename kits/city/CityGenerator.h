#pragma once
#include <optional>
#include <string>

#include "engine/core/Script.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavGeometrySource.h"
#include "kits/city/CityLayout.h"

namespace gc {

// Grows the harbour city when its object wakes: one object per material group with a static
// mesh collider and a mesh renderer, and the lane graph, sidewalk paths and places that traffic,
// pedestrians and missions use. The same description always gives the same city.
class CityGenerator : public Script, public NavGeometrySource {
 public:
  std::string city = "harbour";  // content/city/NAME.json

  // Scenes set the city through this: the description is read as the scene loads, so a scene
  // naming a bad description is refused whole rather than starting a mission with no city.
  void SetCity(const std::string& name);
  const std::string& City() const { return city; }

  void Awake() override;

  const CityLayout& layout() const { return layout_; }
  const NavGeometry& navigation() const { return navigation_; }
  // The city's floors and obstacles for the navigation mesh.
  void CollectNavGeometry(NavGeometry& into) const override { into.Append(navigation_); }
  bool built() const { return built_; }
  // The nearest lane node to a point, or -1 when the city has none.
  int NearestLane(Vector3 point) const;
  // The nearest sidewalk node to a point, or -1.
  int NearestPath(Vector3 point) const;

  // The generator of the running scene, if any.
  static CityGenerator* Current();

 private:
  void Build();
  std::optional<CityDescription> description_;  // read by SetCity
  CityLayout layout_;
  NavGeometry navigation_;
  bool built_ = false;
};

}  // namespace gc
