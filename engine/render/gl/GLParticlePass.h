#pragma once
#include <memory>
#include <vector>

#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLResourceCache.h"
#include "engine/render/particles/ParticleDraw.h"
#include "engine/render/frame/RenderCamera.h"

namespace gc {

// Draws every particle of the frame as camera-facing quads, one draw per texture and blend.
class GLParticlePass {
 public:
  GLParticlePass();
  ~GLParticlePass();
  GLParticlePass(const GLParticlePass&) = delete;
  GLParticlePass& operator=(const GLParticlePass&) = delete;

  // Gathers and uploads the frame's particles once for all cameras.
  void Prepare(const std::vector<ParticleDraw>& draws);
  // Returns the number of draw calls made.
  int Draw(const RenderCamera& camera, const Matrix4x4& viewProjection, GLResourceCache& cache);
  int particleCount() const { return static_cast<int>(instances_.size()); }

 private:
  struct Instance {
    float centerSize[4];
    float color[4];
  };
  struct Group {
    const Texture* texture;
    RenderMode blend;
    int layer;
    uint32_t first, count;
  };
  std::unique_ptr<GLProgram> program_;
  unsigned vao_ = 0, quad_ = 0, instanceBuffer_ = 0;
  int viewProj_ = -1, right_ = -1, up_ = -1, mainTex_ = -1, softDot_ = -1;
  std::vector<Instance> instances_;
  std::vector<Group> groups_;
};

}  // namespace gc
