#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"

namespace gc {

// The GPU copies of meshes and textures, made on first use, remade when the CPU copy
// changes and freed once the CPU copy is gone.
class GLResourceCache {
 public:
  GLResourceCache();
  ~GLResourceCache();
  GLResourceCache(const GLResourceCache&) = delete;
  GLResourceCache& operator=(const GLResourceCache&) = delete;

  // The vertex array of the mesh, with its vertex attributes (0..3) set up.
  unsigned MeshVertexArray(const Mesh& mesh);
  // Its index buffer, which its vertex array binds (uploaded by MeshVertexArray).
  unsigned MeshIndexBuffer(const Mesh& mesh) { return meshes_[mesh.id()].ibo; }
  // The texture object; null (or a picture with no pixels) gives plain white.
  unsigned TextureObject(const Texture* texture);
  static bool DrawsWhite(const Texture* texture) { return !texture || texture->width() == 0; }
  // Frees what belongs to these meshes and textures, which are gone (GpuResourceIds::TakeReleased).
  void Free(const std::vector<uint64_t>& releasedIds);

 private:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    uint32_t version = 0;
  };
  struct GpuTexture {
    unsigned id = 0;
    uint32_t version = 0;
    int width = 0, height = 0;
  };
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  void Upload(const Texture& texture, GpuTexture& gpu);

  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  unsigned white_ = 0;
};

}  // namespace gc
