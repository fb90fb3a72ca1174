#pragma once
#include "engine/render/frame/RenderServer.h"
#include "engine/render/batching/SceneBatcher.h"

namespace gc::bench {

// Does the renderer's CPU work for each frame, culling and batching the sun's view and every
// camera's, and stops before the first OpenGL call: what our own code costs per frame.
class BatchOnlyServer final : public RenderServer {
 public:
  BatchOnlyServer(int width, int height) : width_(width), height_(height) {}

  void Render(const RenderScene& scene) override;
  Image ReadPixels() override { return {}; }
  const RenderStats& stats() const override { return stats_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  int instances() const { return instances_; }
  int shadowInstances() const { return shadowInstances_; }

 private:
  SceneBatcher batcher_;
  ShadowCoverage coverage_;
  ViewBatches view_, shadow_;
  RenderStats stats_;
  int width_, height_;
  int instances_ = 0, shadowInstances_ = 0;
};

}  // namespace gc::bench
