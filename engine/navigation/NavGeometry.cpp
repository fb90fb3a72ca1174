#include "engine/navigation/NavGeometry.h"

#include <stdexcept>
#include <string>

namespace gc {

int NavGeometry::AddVertex(Vector3 v) {
  if (vertices_.empty()) {
    boundsMin_ = boundsMax_ = v;
  } else {
    boundsMin_ = Vector3::Min(boundsMin_, v);
    boundsMax_ = Vector3::Max(boundsMax_, v);
  }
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
  const int quad[] = {0, 1, 2, 0, 2, 3};
  AddMesh(corners, quad, area);
}

void NavGeometry::AddFloor(Vector3 center, float sizeX, float sizeZ, NavArea area) {
  float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  AddQuad(center + Vector3{-hx, 0, -hz}, center + Vector3{-hx, 0, hz}, center + Vector3{hx, 0, hz},
          center + Vector3{hx, 0, -hz}, area);
}

void NavGeometry::AddBox(Vector3 center, Vector3 size, Quaternion rotation, NavArea area) {
  Vector3 h = size * 0.5f;
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    corners[i] = center + rotation * local;
  }
  // Faces as quads over the corner bits (x = 1, y = 2, z = 4).
  const int faces[] = {0, 2, 3, 1,  4, 5, 7, 6,  0, 1, 5, 4,  2, 6, 7, 3,  0, 4, 6, 2,  1, 3, 7, 5};
  int tris[36];
  for (int f = 0; f < 6; ++f) {
    const int* q = faces + f * 4;
    const int quad[] = {q[0], q[1], q[2], q[0], q[2], q[3]};
    for (int k = 0; k < 6; ++k) tris[f * 6 + k] = quad[k];
  }
  AddMesh(corners, tris, area);
}

void NavGeometry::AddMesh(std::span<const Vector3> vertices, std::span<const int> indices, NavArea area) {
  if (indices.size() % 3 != 0)
    throw std::out_of_range("navigation geometry: index count " + std::to_string(indices.size()) +
                            " is not a multiple of 3");
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
      throw std::out_of_range("navigation geometry: index " + std::to_string(i) + " is " +
                              std::to_string(indices[i]) + ", outside the " + std::to_string(vertices.size()) +
                              " vertices");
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
}

void NavGeometry::Clear() {
  vertices_.clear();
  indices_.clear();
  areas_.clear();
  boundsMin_ = boundsMax_ = Vector3::zero();
}

}  // namespace gc
