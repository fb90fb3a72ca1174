#pragma once
#include "engine/render/frame/RenderServer.h"

namespace gc {

// The renderer of headless runs: takes frames and draws nothing.
class NullRenderer final : public RenderServer {
 public:
  explicit NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}
  void Render(const RenderScene&) override {}
  Image ReadPixels() override { return {}; }
  const RenderStats& stats() const override { return stats_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool isNull() const override { return true; }

 private:
  RenderStats stats_;
  int width_, height_;
};

}  // namespace gc
