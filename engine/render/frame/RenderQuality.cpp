/*
 * Keeps one quality setting for the whole process and turns a window side into the scaled size to
 * draw at.
 */
#include "engine/render/frame/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace gc {

RenderQuality& RenderQuality::current() {
  static RenderQuality quality;
  return quality;
}

int RenderQuality::Scaled(int size, float scale) {
  // std::clamp would let NaN through to the rounding, so it counts as full scale.
  float clean = std::isnan(scale) ? kMaxResolutionScale : std::clamp(scale, kMinResolutionScale, kMaxResolutionScale);
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * clean)));
}

}  // namespace gc
