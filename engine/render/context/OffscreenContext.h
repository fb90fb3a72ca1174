#pragma once
#include "engine/render/context/GraphicsContext.h"

namespace gc {

// An EGL context with no window (Mesa's surfaceless platform, or a small pbuffer where that
// is missing) drawing into a framebuffer object of its own.
class OffscreenContext final : public GraphicsContext {
 public:
  OffscreenContext(int width, int height);
  ~OffscreenContext() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool isOffscreen() const override { return true; }
  void PollEvents(const EventHandler&) override {}
  void SwapBuffers() override {}
  void Resize(int width, int height) override;
  unsigned framebuffer() const override { return framebuffer_; }

 private:
  void CreateTarget();
  void DestroyTarget();

  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  unsigned framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  int width_, height_;
};

}  // namespace gc
