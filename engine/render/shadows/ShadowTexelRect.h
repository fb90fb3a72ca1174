#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/render/batching/RenderBatch.h"

namespace gc {

// A rectangle of a shadow map's texels, from (x0, y0) up to but not including (x1, y1).
struct ShadowTexelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  static ShadowTexelRect Whole(int resolution) { return {0, 0, resolution, resolution}; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  constexpr bool operator==(const ShadowTexelRect&) const = default;
  // The texels the casters' boxes cover in the sun's orthographic view, a texel to spare on
  // each side, inside a map of `resolution` texels a side; empty when they cover none.
  static ShadowTexelRect Covered(const ViewBatches& casters, const Matrix4x4& lightViewProjection, int resolution);
  // The same for one caster.
  static ShadowTexelRect Covered(const Mesh& mesh, const InstanceData& instance, const Matrix4x4& lightViewProjection,
                                 int resolution);
  // The smallest rectangle holding both.
  static ShadowTexelRect Union(const ShadowTexelRect& a, const ShadowTexelRect& b);
};

}  // namespace gc
