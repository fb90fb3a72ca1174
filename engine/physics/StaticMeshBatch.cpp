/*
 * Keeps mesh parts by slot and merges them on demand into one vertex and index array that serves
 * both rays and Bullet. Adding or removing a part only edits the list and sets the dirty flag, so
 * queries answer from the last Rebuild until the next one.
 */
#include "engine/physics/StaticMeshBatch.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace gc {

// The ray tree reads the same vertex array Bullet does.
static_assert(std::is_same_v<btScalar, float>, "Bullet built with double precision");

void StaticMeshBatch::AddPart(uint32_t slot, std::vector<Vector3> worldVertices, std::vector<uint32_t> indices) {
  Part part{slot, {}, {}};
  part.vertices.reserve(worldVertices.size() * 3);
  for (Vector3 v : worldVertices) part.vertices.insert(part.vertices.end(), {v.x, v.y, v.z});
  part.indices.assign(indices.begin(), indices.end());
  parts_.push_back(std::move(part));
  dirty_ = true;
}

void StaticMeshBatch::RemovePart(uint32_t slot) {
  std::erase_if(parts_, [&](const Part& p) { return p.slot == slot; });
  dirty_ = true;
}

btBvhTriangleMeshShape* StaticMeshBatch::Rebuild() {
  // Torn down from the user to the used: the shape reads the arrays, and they point into the
  // vectors cleared below.
  shape_.reset();
  arrays_.reset();
  triangleSlots_.clear();
  vertices_.clear();
  indices_.clear();
  for (const Part& p : parts_) {
    // Each part's indices count from its own first vertex. After a part with 8 vertices, index 2
    // of the next becomes 10.
    int base = int(vertices_.size() / 3);
    triangleSlots_.insert(triangleSlots_.end(), p.indices.size() / 3, p.slot);
    vertices_.insert(vertices_.end(), p.vertices.begin(), p.vertices.end());
    for (int i : p.indices) indices_.push_back(base + i);
  }
  dirty_ = false;
  triangles_.Build(vertices_, indices_);
  if (parts_.empty()) return nullptr;
  arrays_ =
      std::make_unique<btTriangleIndexVertexArray>(int(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
                                                   int(vertices_.size() / 3), vertices_.data(), 3 * sizeof(btScalar));
  shape_ = std::make_unique<CityMeshShape>(arrays_.get(), triangles_);
  return shape_.get();
}

AxisBox StaticMeshBatch::PartBounds(uint32_t slot) const {
  constexpr float kBig = std::numeric_limits<float>::max();
  // Starts inside out so the first vertex sets both corners; a slot with no vertices returns this
  // inverted box.
  AxisBox box{{kBig, kBig, kBig}, {-kBig, -kBig, -kBig}};
  for (const Part& p : parts_) {
    if (p.slot != slot) continue;
    for (size_t i = 0; i + 2 < p.vertices.size(); i += 3) {
      Vector3 v{float(p.vertices[i]), float(p.vertices[i + 1]), float(p.vertices[i + 2])};
      box.min = Vector3::Min(box.min, v);
      box.max = Vector3::Max(box.max, v);
    }
  }
  return box;
}

}  // namespace gc
