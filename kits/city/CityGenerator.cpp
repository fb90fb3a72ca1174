/*
 * Builds the city's scene objects when the generator wakes and answers nearest-node queries. Build
 * makes a layout from the description, then derives from it the navigation geometry and one child
 * object per mesh group that has vertices. The queries search that same layout, so they are of use
 * only after Build has run.
 */
#include "kits/city/CityGenerator.h"

#include <chrono>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "kits/city/CityGeometry.h"
#include "kits/city/CityMeshRenderer.h"

namespace gc {

GC_REFLECT(CityGenerator, Script) { type.Property<std::string>("city", &CityGenerator::City, &CityGenerator::SetCity); }

void CityGenerator::SetCity(const std::string& name) {
  // Loaded before the name changes: if this throws, the previous description and name both stay.
  description_ = CityDescription::Load(name);
  city = name;
}

void CityGenerator::Awake() {
  // A bad description is logged and the scene goes on without a city; other kinds of exception
  // pass through.
  try {
    Build();
  } catch (const AssetError& e) {
    Debug::LogError("city \"" + city + "\" not built: " + e.what());
  }
}

void CityGenerator::Build() {
  auto start = std::chrono::steady_clock::now();
  // The description kept by SetCity serves only while its name matches; city is public, and a
  // direct change to it leads to a fresh load here.
  layout_ =
      CityLayout::Generate(description_ && description_->name == city ? *description_ : CityDescription::Load(city));
  navigation_ = CityGeometry::Navigation(layout_);
  for (CityMeshGroup& group : CityGeometry::Groups(layout_)) {
    if (group.positions.empty()) continue;
    GameObject* part = GameObject::Create(group.name, transform());
    part->SetLayer(group.layer);
    part->SetTag(group.tag);
    AttachCityMesh(part, group, layout_.description.seed);
    if (group.collides) part->AddComponent<MeshCollider>()->SetMesh(group.positions, group.triangles);
  }
  // Set after the parts are made, so built() stays false if a step above throws.
  built_ = true;
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Debug::Log("city \"" + city + "\" built: " + std::to_string(layout_.boxes.size()) + " boxes, " +
             std::to_string(layout_.lanes.size()) + " lane nodes, " + std::to_string(layout_.paths.size()) +
             " path nodes in " + std::to_string(static_cast<int>(ms)) + " ms");
}

int CityGenerator::NearestLane(Vector3 point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < layout_.lanes.size(); ++i) {
    // Squared distances rank the nodes as real ones would, without a square root. On a tie the
    // lower index wins.
    float d = (layout_.lanes[i].position - point).sqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// The result is an index into the layout's paths, not its lanes.
int CityGenerator::NearestPath(Vector3 point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < layout_.paths.size(); ++i) {
    float d = (layout_.paths[i].position - point).sqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

CityGenerator* CityGenerator::Current() { return FindObjectOfType<CityGenerator>(); }

}  // namespace gc
