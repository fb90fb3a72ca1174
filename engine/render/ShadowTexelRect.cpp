/*
 * Finds the square-map texels that a set of shadow casters can touch, by projecting each
 * instance's bounds with the light's matrix and padding the union.
 */
#include "engine/render/ShadowTexelRect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gc {

ShadowTexelRect ShadowTexelRect::Covered(const ViewBatches& casters, const Matrix4x4& lightViewProjection,
                                         int resolution) {
  // Starts inside out, so with no casters the low corner ends up past the high one and the default
  // rectangle is returned.
  float lo[2] = {1.0f, 1.0f}, hi[2] = {-1.0f, -1.0f};
  for (const RenderBatch& b : casters.opaque)
    for (uint32_t i = b.firstInstance; i < b.firstInstance + b.instanceCount; ++i) {
      Matrix4x4 model;
      std::memcpy(model.m, casters.instances[i].model, sizeof model.m);
      // The sun's view is orthographic, so the box's image in it is a box too.
      Bounds seen = b.mesh->bounds().Transformed(lightViewProjection * model);
      for (int a = 0; a < 2; ++a) {
        lo[a] = std::min(lo[a], seen.center[a] - seen.extents[a]);
        hi[a] = std::max(hi[a], seen.center[a] + seen.extents[a]);
      }
    }
  auto texel = [&](float ndc, float round) {
    return std::clamp(static_cast<int>(round + (ndc * 0.5f + 0.5f) * static_cast<float>(resolution)), 0, resolution);
  };
  // The padding leaves room for rounding at the edges: at resolution 1024, -0.5 to 0.5 maps to 256
  // and 768, giving 255 and 770.
  ShadowTexelRect r{texel(lo[0], -1.0f), texel(lo[1], -1.0f), texel(hi[0], 2.0f), texel(hi[1], 2.0f)};
  return r.empty() ? ShadowTexelRect{} : r;
}

}  // namespace gc
