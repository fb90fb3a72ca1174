/*
 * Finds which texels of a shadow map the casters' boxes touch. Each Covered overload gathers boxes
 * into a ViewExtent in normalised coordinates, then Texels turns that extent into a padded,
 * clamped rectangle. Union joins such rectangles and relies on empty ones being recognisable.
 */
#include "engine/render/shadows/ShadowTexelRect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gc {

namespace {
// The casters' image in the sun's view, in its normalised x and y, grown to hold the box's.
struct ViewExtent {
  // Starts inside out, so that the first box sets both ends and an extent without boxes stays
  // reversed.
  float lo[2] = {1.0f, 1.0f}, hi[2] = {-1.0f, -1.0f};

  void Add(const Mesh& mesh, const InstanceData& instance, const Matrix4x4& lightViewProjection) {
    Matrix4x4 model;
    std::memcpy(model.m, instance.model, sizeof model.m);
    // The sun's view is orthographic, so the box's image in it is a box too.
    Bounds seen = mesh.bounds().Transformed(lightViewProjection * model);
    for (int a = 0; a < 2; ++a) {
      lo[a] = std::min(lo[a], seen.center[a] - seen.extents[a]);
      hi[a] = std::max(hi[a], seen.center[a] + seen.extents[a]);
    }
  }

  // Adding -1 or 2 before truncation leaves a spare texel on each side, with the upper end
  // exclusive. At resolution 1024, a point at 0 maps to 512 and gives 511 up to 514. A reversed
  // result becomes the all-zero rectangle, so such results compare equal.
  ShadowTexelRect Texels(int resolution) const {
    auto texel = [&](float ndc, float round) {
      return std::clamp(static_cast<int>(round + (ndc * 0.5f + 0.5f) * static_cast<float>(resolution)), 0, resolution);
    };
    ShadowTexelRect r{texel(lo[0], -1.0f), texel(lo[1], -1.0f), texel(hi[0], 2.0f), texel(hi[1], 2.0f)};
    return r.empty() ? ShadowTexelRect{} : r;
  }
};
}  // namespace

ShadowTexelRect ShadowTexelRect::Covered(const ViewBatches& casters, const Matrix4x4& lightViewProjection,
                                         int resolution) {
  ViewExtent extent;
  // Only the opaque batches count; each batch indexes a run of the shared instance array.
  for (const RenderBatch& b : casters.opaque)
    for (uint32_t i = b.firstInstance; i < b.firstInstance + b.instanceCount; ++i)
      extent.Add(*b.mesh, casters.instances[i], lightViewProjection);
  return extent.Texels(resolution);
}

ShadowTexelRect ShadowTexelRect::Covered(const Mesh& mesh, const InstanceData& instance,
                                         const Matrix4x4& lightViewProjection, int resolution) {
  ViewExtent extent;
  extent.Add(mesh, instance, lightViewProjection);
  return extent.Texels(resolution);
}

ShadowTexelRect ShadowTexelRect::Union(const ShadowTexelRect& a, const ShadowTexelRect& b) {
  // An empty rectangle must not enter the minimum: its zeros would drag the result to the map's
  // corner.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace gc
