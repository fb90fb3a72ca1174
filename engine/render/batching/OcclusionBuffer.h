#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace gc {

// A coarse depth buffer of what the boxes handed to it so far cover on screen, near first, so
// that boxes wholly behind them are never sent to the rasteriser. A software rasteriser pays for
// every small block of pixels a triangle touches, hidden or not; from the street, most of a city
// stands behind the buildings along it.
//
// Each cell of 4 x 4 pixels keeps the depth behind which it is covered whole, and which of its
// pixel columns boxes covering only part of it have covered all the way down, with the farthest
// of their depths: two houses side by side together cover the cells along the line between them.
// It errs only towards drawing: a box covers a pixel only when its outline takes the pixel's
// centre by a margin all through the cell's height, as far back as the box's farthest corner,
// and it is hidden only when every pixel its outline may touch is covered nearer than its
// nearest corner.
class OcclusionBuffer {
 public:
  static constexpr int kCellPixels = 4;  // a side

  // Empties the buffer for a perspective view of `width` x `height` pixels.
  void Reset(const Matrix4x4& viewProjection, int width, int height);
  // Places the boxes handed in next: they lie along the axes of the space this matrix takes to
  // the world.
  void SetModel(const Matrix4x4& model);
  // Whether the box from `lo` to `hi`, seen from `eye` (both in the model's space), lies wholly
  // behind what was added; when it does not and `occludes` is set, its outline is added. A box
  // lacking a face the eye would see through is no occluder, which the caller knows.
  bool TestAndAdd(Vector3 lo, Vector3 hi, Vector3 eye, bool occludes);

 private:
  struct Outline {
    float x[6], y[6];  // in pixels, in order round it
    int count = 0;
    float nearest = 0.0f, farthest = 0.0f;  // depth as the depth buffer keeps it, -1 near to 1 far
  };
  // The box's outline on screen; false when the eye is inside it or a corner lies outside the
  // near or far plane (the rasteriser clips such a box, and this buffer does not).
  bool Project(Vector3 lo, Vector3 hi, Vector3 eye, Outline& out) const;
  // For the rows of cells first..last: the pixels the outline may touch, and those it covers.
  void Spans(const Outline& outline, int firstCellRow, int lastCellRow) const;
  bool Covered(int firstCellRow, int lastCellRow, float nearest) const;
  void Cover(int firstCellRow, int lastCellRow, float depth);
  void CoverPart(size_t cell, uint16_t pixels, float depth);
  size_t Cell(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  static constexpr int kMaxRows = 1024;  // rows of cells an outline may span

  Matrix4x4 viewProjection_, toClip_;
  int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
  std::vector<float> covered_;      // per cell: depth behind which it is covered whole
  std::vector<uint16_t> partMask_;  // per cell: pixels covered by boxes that cover part of it
  std::vector<float> partDepth_;    // per cell: the farthest depth of those boxes
  // For the outline at hand, by row of cells: where it crosses each row's top line, the pixels it
  // may touch, and those it covers.
  mutable std::vector<float> lineLeft_, lineRight_;
  mutable std::vector<int> touchFirst_, touchLast_, coverFirst_, coverLast_;
};

}  // namespace gc
