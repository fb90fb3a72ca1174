#include "engine/render/gl/RasterProfile.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/context/GraphicsContext.h"
#include "engine/render/gl/RasteriserHeap.h"

namespace gc {

namespace {
constexpr int kFirstFlushTriangles = 250, kFlushTriangles = 4000;
}  // namespace

RasterProfile RasterProfile::Software() { return RasterProfile(true); }

RasterProfile RasterProfile::Gpu() { return RasterProfile(false); }

RasterProfile RasterProfile::For(const GraphicsContext& context) {
  return context.softwareRasteriser() ? Software() : Gpu();
}

void RasterProfile::Start() const {
  if (software_) KeepFreedHeapForReuse();
}

void RasterProfile::BeginPass() {
  unflushedTriangles_ = 0;
  flushTriangles_ = kFirstFlushTriangles;
}

void RasterProfile::Sent(int triangles) {
  if (!software_) return;
  // Told every few thousand triangles, the rasteriser's threads fill the first part of the frame
  // while the rest is still being sent.
  unflushedTriangles_ += triangles;
  if (unflushedTriangles_ < flushTriangles_) return;
  glFlush();
  unflushedTriangles_ = 0;
  flushTriangles_ = std::min(flushTriangles_ * 4, kFlushTriangles);
}

void RasterProfile::FinishMap() const {
  // When the camera's first draw that samples the map finds a software rasteriser still drawing
  // it, the driver sends off all that is recorded so far and waits there. Waiting before the
  // camera's pass is recorded costs less: about a millisecond a frame in the city view, at 2
  // raster threads as at 15. A GPU would only stall, so its driver is left to order the two.
  if (software_) glFinish();
}

}  // namespace gc
