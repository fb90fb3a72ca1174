#include "engine/render/batching/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace gc {

namespace {
constexpr float kOpen = 2.0f;  // beyond the far plane's depth of 1
constexpr int kCellPixels = OcclusionBuffer::kCellPixels;
constexpr uint16_t kWholeCell = 0xffff;
constexpr uint16_t kEveryRow = 0x1111;  // times a row's bits, the same pixels in every row
constexpr float kCell = static_cast<float>(kCellPixels);
// The rasteriser snaps corners to a fraction of a pixel and keeps depth in 24 bits; these
// margins are wider than either, so what counts as hidden here is hidden on screen too.
constexpr float kPixelMargin = 0.05f;
constexpr float kDepthMargin = 4e-7f;
// Pixel positions are held well inside an int: a corner close to the eye's plane projects far out.
constexpr float kFarOut = 1e6f;

// Floor and ceiling as ints without a call or a branch: shifted by a whole power of two into
// positive doubles, where truncation is the floor, and back.
constexpr double kShift = 4194304.0;
int FloorInt(float v) {
  v = std::min(std::max(v, -kFarOut), kFarOut);
  return static_cast<int>(static_cast<double>(v) + kShift) - static_cast<int>(kShift);
}
int CeilInt(float v) { return -FloorInt(-v); }

// The pixels first..last of the cell row starting at column x0, as bits of one pixel row.
uint16_t RowBits(int first, int last, int x0) {
  int a = std::max(first - x0, 0), b = std::min(last - x0, kCellPixels - 1);
  return a > b ? 0 : static_cast<uint16_t>((1u << (b + 1)) - (1u << a));
}

// The corners, in order round it, of a box's outline seen from one of the 26 regions about it
// (each axis: before its low side, between, past its high side). Corner i takes the high side
// on x, y and z as bits 0, 1 and 2 of i.
struct Silhouette {
  int count = 0;
  int corners[6] = {};
};

Silhouette Trace(int code) {
  int region[3] = {code % 3, code / 3 % 3, code / 9};
  // A face turns to the eye when the eye is past its side: axis a, high side (1) or low (0).
  auto faces = [&](int axis, int high) { return region[axis] == (high ? 2 : 0); };
  // The outline runs along the edges between a face turned to the eye and one turned away.
  std::vector<std::pair<int, int>> edges;
  for (int i = 0; i < 8; ++i)
    for (int axis = 0; axis < 3; ++axis) {
      int j = i | (1 << axis);
      if (j == i) continue;
      int a = (axis + 1) % 3, b = (axis + 2) % 3;
      bool fa = faces(a, (i >> a) & 1), fb = faces(b, (i >> b) & 1);
      if (fa != fb) edges.push_back({i, j});
    }
  Silhouette s;
  if (edges.empty()) return s;
  std::vector<int> around[8];
  for (auto [i, j] : edges) {
    around[i].push_back(j);
    around[j].push_back(i);
  }
  int start = edges[0].first, previous = -1, at = start;
  do {
    s.corners[s.count++] = at;
    int to = around[at][0] == previous ? around[at][1] : around[at][0];
    previous = at;
    at = to;
  } while (at != start && s.count < 6);
  return s;
}

const Silhouette& SilhouetteFrom(int code) {
  static const auto table = [] {
    std::array<Silhouette, 27> t{};
    for (int c = 0; c < 27; ++c) t[static_cast<size_t>(c)] = Trace(c);
    return t;
  }();
  return table[static_cast<size_t>(code)];
}
}  // namespace

void OcclusionBuffer::Reset(const Matrix4x4& viewProjection, int width, int height) {
  viewProjection_ = toClip_ = viewProjection;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  columns_ = (width_ + kCellPixels - 1) / kCellPixels;
  rows_ = (height_ + kCellPixels - 1) / kCellPixels;
  size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  covered_.assign(cells, kOpen);
  partMask_.assign(cells, 0);
  partDepth_.assign(cells, -kOpen);
  lineLeft_.resize(static_cast<size_t>(rows_) + 1);
  lineRight_.resize(static_cast<size_t>(rows_) + 1);
  for (auto* v : {&touchFirst_, &touchLast_, &coverFirst_, &coverLast_}) v->resize(static_cast<size_t>(rows_));
}

void OcclusionBuffer::SetModel(const Matrix4x4& model) { toClip_ = viewProjection_ * model; }

bool OcclusionBuffer::Project(Vector3 lo, Vector3 hi, Vector3 eye, Outline& out) const {
  auto side = [](float e, float l, float h) { return e < l ? 0 : e > h ? 2 : 1; };
  int code = side(eye.x, lo.x, hi.x) + 3 * side(eye.y, lo.y, hi.y) + 9 * side(eye.z, lo.z, hi.z);
  if (code == 13) return false;  // the eye inside the box
  // Corners in clip space: the low corner plus steps along the three axes.
  const Matrix4x4& m = toClip_;
  float base[4], step[3][4];
  Vector3 size = hi - lo;
  for (int r = 0; r < 4; ++r) {
    base[r] = m.At(r, 0) * lo.x + m.At(r, 1) * lo.y + m.At(r, 2) * lo.z + m.At(r, 3);
    step[0][r] = m.At(r, 0) * size.x;
    step[1][r] = m.At(r, 1) * size.y;
    step[2][r] = m.At(r, 2) * size.z;
  }
  float x[8], y[8];
  out.nearest = kOpen;
  out.farthest = -kOpen;
  for (int i = 0; i < 8; ++i) {
    float c[4];
    for (int r = 0; r < 4; ++r)
      c[r] = base[r] + ((i & 1) ? step[0][r] : 0.0f) + ((i & 2) ? step[1][r] : 0.0f) + ((i & 4) ? step[2][r] : 0.0f);
    if (c[3] <= 1e-6f || c[2] < -c[3] || c[2] > c[3]) return false;
    float inverse = 1.0f / c[3];
    x[i] = (c[0] * inverse * 0.5f + 0.5f) * static_cast<float>(width_);
    y[i] = (c[1] * inverse * 0.5f + 0.5f) * static_cast<float>(height_);
    out.nearest = std::min(out.nearest, c[2] * inverse);
    out.farthest = std::max(out.farthest, c[2] * inverse);
  }
  const Silhouette& outline = SilhouetteFrom(code);
  out.count = outline.count;
  for (int i = 0; i < outline.count; ++i) {
    out.x[i] = x[outline.corners[i]];
    out.y[i] = y[outline.corners[i]];
  }
  return out.count >= 3;
}

void OcclusionBuffer::Spans(const Outline& outline, int firstCellRow, int lastCellRow) const {
  // Where the outline crosses the lines between rows of cells (y = 4 j)...
  float* lineLeft = &lineLeft_[static_cast<size_t>(firstCellRow)];
  float* lineRight = &lineRight_[static_cast<size_t>(firstCellRow)];
  int rows = lastCellRow - firstCellRow + 1;
  for (int r = 0; r <= rows; ++r) {
    lineLeft[r] = kFarOut;
    lineRight[r] = -kFarOut;
  }
  for (int k = 0; k < outline.count; ++k) {
    int next = k + 1 == outline.count ? 0 : k + 1;
    float x0 = outline.x[k], y0 = outline.y[k], x1 = outline.x[next], y1 = outline.y[next];
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    if (y1 == y0) continue;
    float perLine = (x1 - x0) / (y1 - y0) * kCell;
    int l0 = std::max(firstCellRow, CeilInt(y0 / kCell)), l1 = std::min(lastCellRow + 1, FloorInt(y1 / kCell));
    float x = x0 + (static_cast<float>(l0) * kCell - y0) * (perLine / kCell);
    for (int line = l0 - firstCellRow; line <= l1 - firstCellRow; ++line, x += perLine) {
      lineLeft[line] = std::min(lineLeft[line], x);
      lineRight[line] = std::max(lineRight[line], x);
    }
  }
  // ...then, for each row of cells, all the outline reaches between its two lines, corners there
  // included (widened by the margin), and what lies inside it all the way between them
  // (narrowed by it), as the first and last pixel whose centre each takes.
  float reachLeft[kMaxRows], reachRight[kMaxRows];
  for (int r = 0; r < rows; ++r) {
    reachLeft[r] = std::min(lineLeft[r], lineLeft[r + 1]);
    reachRight[r] = std::max(lineRight[r], lineRight[r + 1]);
  }
  for (int k = 0; k < outline.count; ++k) {
    int r = FloorInt(outline.y[k] / kCell) - firstCellRow;
    if (r < 0 || r >= rows) continue;
    reachLeft[r] = std::min(reachLeft[r], outline.x[k]);
    reachRight[r] = std::max(reachRight[r], outline.x[k]);
  }
  for (int r = 0; r < rows; ++r) {
    size_t at = static_cast<size_t>(firstCellRow + r);
    touchFirst_[at] = std::max(0, CeilInt(reachLeft[r] - kPixelMargin - 0.5f));
    touchLast_[at] = std::min(width_ - 1, FloorInt(reachRight[r] + kPixelMargin - 0.5f));
    coverFirst_[at] = std::max(0, CeilInt(std::max(lineLeft[r], lineLeft[r + 1]) + kPixelMargin - 0.5f));
    coverLast_[at] = std::min(width_ - 1, FloorInt(std::min(lineRight[r], lineRight[r + 1]) - kPixelMargin - 0.5f));
  }
}

bool OcclusionBuffer::Covered(int firstCellRow, int lastCellRow, float nearest) const {
  float limit = nearest - kDepthMargin;
  for (int j = lastCellRow; j >= firstCellRow; --j) {
    int first = touchFirst_[static_cast<size_t>(j)], last = touchLast_[static_cast<size_t>(j)];
    if (first > last) continue;
    size_t base = Cell(0, j);
    for (int i = first / kCellPixels; i <= last / kCellPixels; ++i) {
      size_t cell = base + static_cast<size_t>(i);
      if (covered_[cell] < limit) continue;
      if (partDepth_[cell] >= limit) return false;
      uint16_t pixels = static_cast<uint16_t>(RowBits(first, last, i * kCellPixels) * kEveryRow);
      if ((partMask_[cell] & pixels) != pixels) return false;
    }
  }
  return true;
}

void OcclusionBuffer::Cover(int firstCellRow, int lastCellRow, float depth) {
  for (int j = firstCellRow; j <= lastCellRow; ++j) {
    int first = coverFirst_[static_cast<size_t>(j)], last = coverLast_[static_cast<size_t>(j)];
    if (first > last) continue;
    size_t base = Cell(0, j);
    // The cells it covers whole...
    int whole0 = (first + kCellPixels - 1) / kCellPixels, whole1 = (last + 1) / kCellPixels - 1;
    for (int i = whole0; i <= whole1; ++i) {
      float& cell = covered_[base + static_cast<size_t>(i)];
      cell = std::min(cell, depth);
    }
    // ...and those at either end it covers part of.
    int ends[2] = {first / kCellPixels, last / kCellPixels};
    for (int e = 0; e < (ends[0] == ends[1] ? 1 : 2); ++e) {
      int i = ends[e];
      if (i >= whole0 && i <= whole1) continue;
      CoverPart(base + static_cast<size_t>(i), static_cast<uint16_t>(RowBits(first, last, i * kCellPixels) * kEveryRow),
                depth);
    }
  }
}

void OcclusionBuffer::CoverPart(size_t cell, uint16_t pixels, float depth) {
  if (depth >= covered_[cell]) return;  // behind what covers the cell whole already
  partMask_[cell] = static_cast<uint16_t>(partMask_[cell] | pixels);
  partDepth_[cell] = std::max(partDepth_[cell], depth);
  if (partMask_[cell] != kWholeCell) return;
  // The parts add up to the whole cell, as far back as the farthest of them.
  covered_[cell] = std::min(covered_[cell], partDepth_[cell]);
  partMask_[cell] = 0;
  partDepth_[cell] = -kOpen;
}

bool OcclusionBuffer::TestAndAdd(Vector3 lo, Vector3 hi, Vector3 eye, bool occludes) {
  Outline outline;
  if (covered_.empty() || !Project(lo, hi, eye, outline)) return false;
  float yLow = *std::min_element(outline.y, outline.y + outline.count);
  float yHigh = *std::max_element(outline.y, outline.y + outline.count);
  float xLow = *std::min_element(outline.x, outline.x + outline.count);
  float xHigh = *std::max_element(outline.x, outline.x + outline.count);
  // Wholly off screen is the frustum's business, not this buffer's.
  if (xHigh < 0.0f || yHigh < 0.0f || xLow >= static_cast<float>(width_) || yLow >= static_cast<float>(height_))
    return false;
  int firstRow = std::max(0, FloorInt(yLow / kCell));
  int lastRow = std::min(rows_ - 1, FloorInt(yHigh / kCell));
  if (firstRow > lastRow) return false;
  if (lastRow - firstRow + 1 > kMaxRows) return false;
  Spans(outline, firstRow, lastRow);
  if (Covered(firstRow, lastRow, outline.nearest)) return true;
  if (occludes) Cover(firstRow, lastRow, outline.farthest + kDepthMargin);
  return false;
}

}  // namespace gc
