#pragma once
#include <cstdint>
#include <vector>

namespace gc {

// Meshes and textures live on the CPU side and know nothing of OpenGL. Each carries an id;
// the GL renderer uploads by id and, when the owner is gone, frees the GPU copy on its next frame.
class GpuResourceIds {
 public:
  static uint64_t Next();
  static void Release(uint64_t id);
  static std::vector<uint64_t> TakeReleased();
};

}  // namespace gc
