/*
 * Keeps a mesh's geometry, bounds and version in step, and holds a GPU resource id from
 * construction until destruction.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/render/GpuResourceIds.h"

namespace gc {

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(GpuResourceIds::Next()) {}

Mesh::~Mesh() { GpuResourceIds::Release(id_); }

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  // Checked before anything is moved in, so a throw leaves the old geometry, bounds and version
  // intact. With no vertices, even index 0 is refused.
  for (uint32_t i : indices)
    if (i >= vertices.size())
      throw std::invalid_argument("Mesh '" + name_ + "': index " + std::to_string(i) + " is past the " +
                                  std::to_string(vertices.size()) + " vertices");
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    // Starting from a real vertex keeps the origin out of the bounds; vertices that no index uses
    // still count.
    Vector3 lo = vertices_[0].position, hi = lo;
    for (const Vertex& v : vertices_) {
      lo = Vector3::Min(lo, v.position);
      hi = Vector3::Max(hi, v.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  ++version_;
}

}  // namespace gc
