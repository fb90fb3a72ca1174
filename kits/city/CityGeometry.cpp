#include "kits/city/CityGeometry.h"

#include <algorithm>

#include "engine/math/Quaternion.h"

namespace gc {
namespace {

// Layers as the shot tables read them: 12 dirt, 13 wood, 14 metal, 15 concrete, 22 helipad, 4 water.
std::vector<CityMeshGroup> EmptyGroups() {
  return {
      {"CityGround", 12, "Ground", {CityPartKind::Ground, CityPartKind::Park}},
      {"CityStreets",
       15,
       "Ground",
       {CityPartKind::Road, CityPartKind::Sidewalk, CityPartKind::Kerb, CityPartKind::Roof, CityPartKind::Marking}},
      {"CityBuildings", 15, "Untagged", {CityPartKind::Building, CityPartKind::ShopFront}},
      {"CityWood", 13, "Ground", {CityPartKind::Pier, CityPartKind::Tree}},
      {"CityFences", 14, "Untagged", {CityPartKind::Fence}},
      {"CityHelipad", 22, "Ground", {CityPartKind::Helipad}},
      {"Harbour", 4, "Water", {CityPartKind::Water}, false, "Water"},
  };
}

void AppendCollisionBox(CityMeshGroup& g, const CityBox& box) {
  Quaternion q = Quaternion::Euler(0, box.yaw, 0);
  Vector3 h = box.size * 0.5f;
  // Six faces: normal, and two edges spanning the face (u x v = normal keeps it facing out).
  const Vector3 axes[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& face : axes) {
    Vector3 n = face[0], u = face[1], v = face[2];
    Vector3 c = Vector3::Scale(n, h);
    Vector3 su = Vector3::Scale(u, h), sv = Vector3::Scale(v, h);
    int first = static_cast<int>(g.positions.size());
    for (Vector3 corner : {c - su - sv, c + su - sv, c + su + sv, c - su + sv}) {
      g.positions.push_back(box.center + q * corner);
    }
    for (int k : {0, 1, 2, 0, 2, 3}) g.triangles.push_back(first + k);
  }
}

}  // namespace

std::vector<CityMeshGroup> CityGeometry::Groups(const CityLayout& layout) {
  std::vector<CityMeshGroup> groups = EmptyGroups();
  for (const CityBox& box : layout.boxes)
    for (CityMeshGroup& g : groups)
      if (std::find(g.kinds.begin(), g.kinds.end(), box.kind) != g.kinds.end()) {
        // Paint on the road is drawn only: a centimetre step under every wheel would jolt the cars.
        if (box.kind != CityPartKind::Marking) AppendCollisionBox(g, box);
        g.boxes.push_back(box);
        break;
      }
  return groups;
}

NavGeometry CityGeometry::Navigation(const CityLayout& layout) {
  NavGeometry nav;
  for (const CityBox& box : layout.boxes) {
    Quaternion q = Quaternion::Euler(0, box.yaw, 0);
    switch (box.kind) {
      case CityPartKind::Ground:
      case CityPartKind::Park:
      case CityPartKind::Pier:
      case CityPartKind::Helipad: nav.AddBox(box.center, box.size, q, NavArea::Ground); break;
      case CityPartKind::Road: nav.AddBox(box.center, box.size, q, NavArea::Road); break;
      case CityPartKind::Sidewalk:
      case CityPartKind::Kerb: nav.AddBox(box.center, box.size, q, NavArea::Sidewalk); break;
      case CityPartKind::Building:
      case CityPartKind::ShopFront:
      case CityPartKind::Fence:
      case CityPartKind::Tree:
      case CityPartKind::Roof: nav.AddBox(box.center, box.size, q, NavArea::NotWalkable); break;
      case CityPartKind::Water: break;    // nobody walks on the harbour
      case CityPartKind::Marking: break;  // paint on a road already there
    }
  }
  return nav;
}

}  // namespace gc
