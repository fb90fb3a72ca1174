#pragma once
#include <memory>

#include "engine/render/GLProgram.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/Overlay.h"

namespace gc {

// Draws the 2D interface layer over the whole screen, in command order.
class GLOverlayPass {
 public:
  GLOverlayPass();
  ~GLOverlayPass();
  GLOverlayPass(const GLOverlayPass&) = delete;
  GLOverlayPass& operator=(const GLOverlayPass&) = delete;

  // Returns the number of draw calls made.
  int Draw(const Overlay& overlay, GLResourceCache& cache, int width, int height);

 private:
  std::unique_ptr<GLProgram> program_;
  unsigned vao_ = 0, vbo_ = 0;
  int screenSize_ = -1, mainTex_ = -1;
};

}  // namespace gc
