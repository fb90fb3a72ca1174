/*
 * Finds shapes by mesh id, rebuilding one when its version differs.
 */
#include "engine/render/batching/MeshShapeCache.h"

namespace gc {

const MeshShape& MeshShapeCache::Get(const Mesh& mesh) {
  static const MeshShape kNone;
  if (!mesh.facingOrdered()) return kNone;
  auto [it, added] = shapes_.try_emplace(mesh.id());
  // A new entry's version 0 could match the mesh's, so `added` forces the build.
  if (added || it->second.version != mesh.version()) it->second = {mesh.version(), MeshShape::Of(mesh)};
  return it->second.shape;
}

void MeshShapeCache::Forget(const std::vector<uint64_t>& releasedMeshIds) {
  // Ids without an entry erase nothing.
  for (uint64_t id : releasedMeshIds) shapes_.erase(id);
}

}  // namespace gc
