#pragma once
#include "engine/render/resources/Image.h"
#include "engine/render/frame/RenderScene.h"
#include "engine/render/frame/RenderStats.h"

namespace gc {

// Draws frames of a RenderScene. The OpenGL renderer draws for real; the null renderer
// does nothing at all, for runs without a display.
class RenderServer {
 public:
  virtual ~RenderServer() = default;
  // Draws a frame. A window shows it by the time the next one is drawn.
  virtual void Render(const RenderScene& scene) = 0;
  // The last frame's pixels, top row first; empty when nothing is drawn.
  virtual Image ReadPixels() = 0;
  virtual const RenderStats& stats() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool isNull() const { return false; }
};

}  // namespace gc
