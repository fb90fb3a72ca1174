#include "engine/physics/StaticMeshBatch.h"

#include <algorithm>
#include <limits>

namespace gc {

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
  shape_.reset();
  arrays_ = std::make_unique<btTriangleIndexVertexArray>();
  built_.clear();
  for (Part& p : parts_) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = int(p.indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(p.indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = int(p.vertices.size() / 3);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(p.vertices.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    arrays_->addIndexedMesh(mesh, PHY_INTEGER);
    built_.push_back(p.slot);
  }
  dirty_ = false;
  if (parts_.empty()) return nullptr;
  shape_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
  return shape_.get();
}

AxisBox StaticMeshBatch::PartBounds(uint32_t slot) const {
  constexpr float kBig = std::numeric_limits<float>::max();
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
