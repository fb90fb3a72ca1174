#pragma once
#include <memory>

#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLResourceCache.h"
#include "engine/render/frame/Overlay.h"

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
  struct Program {
    std::unique_ptr<GLProgram> gl;
    int screenSize = -1;
  };
  static Program Build(const char* name, const char* defines);
  // Whether every vertex of the command is of full alpha: drawn over, not blended.
  static bool Opaque(const Overlay& overlay, const OverlayCommand& command);

  Program textured_, plain_;
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace gc
