/*
 * Bounds the pixel rows a shadow can touch, so that drawing can be limited to them. ShadowRows
 * stretches the casters' box along the sunlight and hands it to RowsOf, which projects the eight
 * corners and takes their lowest and highest row. Where no finite band can be trusted, both fall
 * back to the whole viewport.
 */
#include "engine/render/shadows/ShadowRows.h"

#include <algorithm>
#include <cmath>

namespace gc {

ScreenRows RowsOf(const Bounds& box, const Matrix4x4& viewProjection, const Rect& viewport) {
  const Matrix4x4& m = viewProjection;
  Vector3 lo = box.min(), hi = box.max();
  float bottom = viewport.yMax(), top = viewport.yMin();
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    float w = m.At(3, 0) * p.x + m.At(3, 1) * p.y + m.At(3, 2) * p.z + m.At(3, 3);
    // Dividing by a w near or below zero would flip or blow up the row, so one such corner gives
    // up the band.
    if (w <= 1e-4f) return ScreenRows::Whole(viewport);
    float y = m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 2) * p.z + m.At(1, 3);
    float row = viewport.y + (y / w * 0.5f + 0.5f) * viewport.height;
    bottom = std::min(bottom, row);
    top = std::max(top, row);
  }
  // A row the outline only grazes is still drawn by the rasteriser.
  return {std::max(std::floor(bottom) - 1.0f, viewport.yMin()), std::min(std::ceil(top) + 1.0f, viewport.yMax())};
}

ScreenRows ShadowRows(const Bounds& casters, Vector3 sunlight, float lowestReceiver, float margin,
                      const Matrix4x4& viewProjection, const Rect& viewport) {
  // A sun at or under the horizon throws its shadows without end.
  if (sunlight.y > -1e-3f) return ScreenRows::Whole(viewport);
  // Distance along the light until the casters' top reaches the lowest receiver: a 20 metre drop
  // with sunlight.y = -0.5 gives 40. Receivers above the casters give 0, not a sweep towards the
  // sun.
  float fall = std::max(casters.max().y - lowestReceiver, 0.0f) / -sunlight.y;
  Bounds swept = casters;
  swept.Encapsulate(Bounds{casters.center + sunlight * fall, casters.extents});
  swept.extents += Vector3::one() * margin;
  return RowsOf(swept, viewProjection, viewport);
}

}  // namespace gc
