/*
 * Picks and orders the cameras worth drawing by sorting them on depth and dropping those a later
 * one wipes out. The result points into the vector passed in, so it is valid only while that
 * vector stays alive and unchanged.
 */
#include "engine/render/batching/CameraOrder.h"

#include <algorithm>

namespace gc {

namespace {
bool ClearsColour(const RenderCamera& camera) {
  return camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.xMin() <= inner.xMin() && outer.yMin() <= inner.yMin() && outer.xMax() >= inner.xMax() &&
         outer.yMax() >= inner.yMax();
}
}  // namespace

std::vector<const RenderCamera*> CamerasToDraw(const std::vector<RenderCamera>& cameras, int screenWidth,
                                               int screenHeight) {
  std::vector<const RenderCamera*> order;
  for (const RenderCamera& c : cameras)
    if (c.targetDisplay == 0) order.push_back(&c);
  // A stable sort keeps cameras of equal depth in their original order, so the draw order does not
  // flicker between frames.
  std::stable_sort(order.begin(), order.end(),
                   [](const RenderCamera* a, const RenderCamera* b) { return a->depth < b->depth; });
  std::vector<const RenderCamera*> shown;
  for (size_t i = 0; i < order.size(); ++i) {
    Rect px = order[i]->PixelRect(screenWidth, screenHeight);
    bool clearedOver =
        std::any_of(order.begin() + static_cast<std::ptrdiff_t>(i) + 1, order.end(), [&](const RenderCamera* later) {
          return ClearsColour(*later) && Covers(later->PixelRect(screenWidth, screenHeight), px);
        });
    if (!clearedOver) shown.push_back(order[i]);
  }
  return shown;
}

}  // namespace gc
