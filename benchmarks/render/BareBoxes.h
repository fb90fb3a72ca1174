#pragma once
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/resources/Bounds.h"
#include "engine/render/gl/GLProgram.h"

namespace gc::bench {

// The least a GL program can do to show a set of boxes: one instanced draw of the unit cube with
// a plain sun-and-ambient shader, no textures, shadows, fog or interface. Timed in the same run
// as the city, it tells how fast this machine's rasteriser is at the hour of the measurement.
class BareBoxes {
 public:
  explicit BareBoxes(const std::vector<Bounds>& boxes);
  ~BareBoxes();
  BareBoxes(const BareBoxes&) = delete;
  BareBoxes& operator=(const BareBoxes&) = delete;

  // Clears the bound framebuffer's viewport and draws the boxes as seen through viewProjection.
  // Sets the depth, culling and blending state it needs.
  void Draw(const Matrix4x4& viewProjection, int width, int height) const;

 private:
  GLProgram program_;
  int viewProjection_;
  unsigned vertexArray_ = 0, buffers_[3] = {};
  int indexCount_ = 0, boxCount_;
};

}  // namespace gc::bench
