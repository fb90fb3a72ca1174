/*
 * Batches each camera's view and counts the resulting instances. BeginFrame must take the scene's
 * items before any view is built, and a camera's shadow view comes after its main view because it
 * uses the receiver bounds found there.
 */
#include "benchmarks/render/BatchOnlyServer.h"

namespace gc::bench {

void BatchOnlyServer::Render(const RenderScene& scene) {
  batcher_.BeginFrame(scene.items);
  const RenderLight* sun = nullptr;
  // The brightest directional light becomes the sun; on a tie the earlier one stays.
  for (const RenderLight& l : scene.lights)
    if (l.type == LightType::Directional && (!sun || l.intensity > sun->intensity)) sun = &l;
  instances_ = shadowInstances_ = 0;
  for (const RenderCamera& camera : scene.cameras) {
    float shadowReach = SceneBatcher::ShadowReach(sun, scene.environment);
    SceneBatcher::CameraView view(camera, width_, height_, shadowReach);
    if (shadowReach > 0.0f) {
      batcher_.CoverShadows(camera, width_, height_, *sun, scene.environment, coverage_);
      view.shadowCoverage = &coverage_;
    }
    batcher_.Build(view, scene.lights, view_);
    instances_ += static_cast<int>(view_.instances.size());
    if (shadowReach > 0.0f) {
      batcher_.Build(SceneBatcher::ShadowView(camera, width_, height_, *sun, scene.environment, view_.receiverBounds()),
                     shadow_);
      shadowInstances_ += static_cast<int>(shadow_.instances.size());
    }
  }
}

}  // namespace gc::bench
