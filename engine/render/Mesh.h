#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Vertex.h"

namespace gc {

// Triangle-list geometry held on the CPU. The renderer uploads it on first use and again
// whenever the version changes.
class Mesh {
 public:
  explicit Mesh(std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Replaces the geometry; every index must name a vertex.
  void SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  const std::string& name() const { return name_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  uint64_t id_;
  uint32_t version_ = 0;
};

}  // namespace gc
