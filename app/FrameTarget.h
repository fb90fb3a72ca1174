#pragma once
#include <memory>
#include <string>

#include "engine/render/context/GraphicsContext.h"
#include "engine/render/gl/GLRenderer.h"

namespace gc::app {

// Where frames go: a window, an offscreen picture (headless screenshots), or nowhere.
class FrameTarget {
 public:
  // Throws GraphicsError naming what was found when OpenGL 3.3 cannot be had.
  static std::unique_ptr<FrameTarget> Window();
  static std::unique_ptr<FrameTarget> Offscreen(int width, int height);

  GraphicsContext& context() { return *context_; }
  GLRenderer& renderer() { return *renderer_; }

 private:
  explicit FrameTarget(std::unique_ptr<GraphicsContext> context);
  std::unique_ptr<GraphicsContext> context_;
  std::unique_ptr<GLRenderer> renderer_;
};

}  // namespace gc::app
