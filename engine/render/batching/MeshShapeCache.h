#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/batching/MeshShape.h"

namespace gc {

// The shapes of the meshes drawn, worked out once for each mesh and version and kept until the
// mesh is gone (the renderer passes on the ids of those released).
class MeshShapeCache {
 public:
  // Empty for a mesh that is not in facing order, without keeping anything for it.
  const MeshShape& Get(const Mesh& mesh);
  void Forget(const std::vector<uint64_t>& releasedMeshIds);
  size_t size() const { return shapes_.size(); }

 private:
  struct Entry {
    uint32_t version = 0;
    MeshShape shape;
  };
  std::unordered_map<uint64_t, Entry> shapes_;
};

}  // namespace gc
