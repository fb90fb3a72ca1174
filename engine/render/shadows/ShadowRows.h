#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/resources/Bounds.h"

namespace gc {

// A band of a viewport's pixel rows, bottom to top as the window counts them.
struct ScreenRows {
  float bottom = 0.0f, top = 0.0f;

  static ScreenRows Whole(const Rect& viewport) { return {viewport.yMin(), viewport.yMax()}; }
  bool empty() const { return top <= bottom; }
};

// The rows of the viewport that the box covers; all of them when some of it lies behind the eye.
ScreenRows RowsOf(const Bounds& box, const Matrix4x4& viewProjection, const Rect& viewport);

// The rows where the sun's shadow can fall: the casters' box swept along the sunlight (pointing
// away from the sun) down to the lowest receiver, grown by `margin` metres. Below and above
// them no pixel is in shadow, so a wide surface (the ground) need not sample the map there.
ScreenRows ShadowRows(const Bounds& casters, Vector3 sunlight, float lowestReceiver, float margin,
                      const Matrix4x4& viewProjection, const Rect& viewport);

}  // namespace gc
