/*
 * Gathers level triangles and solid boxes and keeps running bounds around both. Each triangle
 * takes three entries in the index list and one in the area list, so the two grow together.
 * Triangle sources are copied in with their indices shifted past the vertices already held. Boxes
 * stay whole in their own list and touch only the bounds.
 */
#include "engine/navigation/NavGeometry.h"

#include <stdexcept>
#include <string>

namespace gc {

Vector3 NavBox::Corner(int i) const {
  Vector3 h = size * 0.5f;
  // i = 5 has bits 0 and 2 set, so it picks +x, -y, +z; the offset is rotated before the centre is
  // added.
  return center + rotation * Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
}

void NavGeometry::Grow(Vector3 v) {
  // The first point sets both corners; growing from the zero defaults would pull the origin into
  // the bounds.
  if (!hasBounds_) {
    boundsMin_ = boundsMax_ = v;
    hasBounds_ = true;
  } else {
    boundsMin_ = Vector3::Min(boundsMin_, v);
    boundsMax_ = Vector3::Max(boundsMax_, v);
  }
}

int NavGeometry::AddVertex(Vector3 v) {
  Grow(v);
  vertices_.push_back(v);
  return static_cast<int>(vertices_.size()) - 1;
}

void NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, NavArea area) {
  int first = AddVertex(a);
  AddVertex(b);
  AddVertex(c);
  indices_.insert(indices_.end(), {first, first + 1, first + 2});
  areas_.push_back(area);
}

void NavGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, NavArea area) {
  const Vector3 corners[] = {a, b, c, d};
  // Both triangles share the diagonal a-c, so four vertices serve six indices.
  const int quad[] = {0, 1, 2, 0, 2, 3};
  AddMesh(corners, quad, area);
}

void NavGeometry::AddFloor(Vector3 center, float sizeX, float sizeZ, NavArea area) {
  float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  AddQuad(center + Vector3{-hx, 0, -hz}, center + Vector3{-hx, 0, hz}, center + Vector3{hx, 0, hz},
          center + Vector3{hx, 0, -hz}, area);
}

void NavGeometry::AddBox(Vector3 center, Vector3 size, Quaternion rotation, NavArea area) {
  NavBox box{center, size, rotation, area};
  // Rotated corners are needed: a 2 by 2 by 2 box turned 45 degrees about y reaches about 1.41
  // along x, not 1.
  for (int i = 0; i < 8; ++i) Grow(box.Corner(i));
  boxes_.push_back(box);
}

void NavGeometry::AddMesh(std::span<const Vector3> vertices, std::span<const int> indices, NavArea area) {
  // Both checks run before anything is stored, so a throw leaves the geometry as it was.
  if (indices.size() % 3 != 0)
    throw std::out_of_range("navigation geometry: index count " + std::to_string(indices.size()) +
                            " is not a multiple of 3");
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
      throw std::out_of_range("navigation geometry: index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                              ", outside the " + std::to_string(vertices.size()) + " vertices");
  // With 8 vertices already held, the incoming index 2 becomes 10.
  int base = static_cast<int>(vertices_.size());
  for (Vector3 v : vertices) AddVertex(v);
  for (int index : indices) indices_.push_back(base + index);
  areas_.insert(areas_.end(), indices.size() / 3, area);
}

void NavGeometry::Append(const NavGeometry& other) {
  int base = static_cast<int>(vertices_.size());
  for (Vector3 v : other.vertices_) AddVertex(v);
  for (int index : other.indices_) indices_.push_back(base + index);
  areas_.insert(areas_.end(), other.areas_.begin(), other.areas_.end());
  for (const NavBox& box : other.boxes_) AddBox(box.center, box.size, box.rotation, box.area);
}

void NavGeometry::Clear() {
  vertices_.clear();
  indices_.clear();
  areas_.clear();
  boxes_.clear();
  hasBounds_ = false;
  boundsMin_ = boundsMax_ = Vector3::zero();
}

}  // namespace gc
