#include "kits/city/RoadMarkings.h"

#include <algorithm>
#include <cmath>

namespace gc {
namespace {

constexpr Color kPaint{0.92f, 0.92f, 0.88f};
constexpr float kThickness = 0.01f;
constexpr float kZebraStart = 0.5f, kZebraLength = 3.0f;  // from the junction's edge, along the road
constexpr float kZebraStripe = 0.5f;                      // each stripe, and each gap, across the road
constexpr float kStopLine = 0.4f, kStopGap = 0.7f;        // its depth, and its distance before the zebra
constexpr float kDash = 3.0f, kDashGap = 3.0f, kCentreLine = 0.15f;

class Painter {
 public:
  explicit Painter(CityLayout& layout) : layout_(layout), w_(layout.description.roadWidth) {}

  // One road segment from the edge of a junction at `a` to the edge of the next at `b`.
  void Segment(Vector3 a, Vector3 b) {
    Vector3 dir = (b - a).normalized();
    Vector3 right = Vector3::Cross(Vector3::up(), dir);  // traffic going along `dir` keeps to this side
    float length = Vector3::Distance(a, b);
    Crossing(a, dir);
    Crossing(b, dir * -1.0f);
    // Traffic towards `b` drives on the right half and stops before b's crossing; back towards a, the other half.
    float stop = kZebraStart + kZebraLength + kStopGap + kStopLine / 2;
    Mark(b - dir * stop + right * (w_ / 4), dir, kStopLine, w_ / 2 - 0.3f);
    Mark(a + dir * stop - right * (w_ / 4), dir, kStopLine, w_ / 2 - 0.3f);
    float first = stop + kStopLine, last = length - stop - kStopLine;
    for (float at = first + kDashGap; at + kDash <= last; at += kDash + kDashGap)
      Mark(a + dir * (at + kDash / 2), dir, kDash, kCentreLine);
  }

 private:
  // Stripes running along the road, side by side across it, from `edge` into the road along `dir`.
  void Crossing(Vector3 edge, Vector3 dir) {
    Vector3 right = Vector3::Cross(Vector3::up(), dir);
    int stripes = std::max(1, static_cast<int>((w_ - 1.0f) / (2 * kZebraStripe)));
    float span = (2 * stripes - 1) * kZebraStripe;
    Vector3 middle = edge + dir * (kZebraStart + kZebraLength / 2);
    for (int s = 0; s < stripes; ++s) {
      float across = -span / 2 + kZebraStripe / 2 + s * 2 * kZebraStripe;
      Mark(middle + right * across, dir, kZebraLength, kZebraStripe);
    }
  }

  // A mark `along` long in `dir` and `across` wide; roads run along X or Z, so the box stays square to them.
  void Mark(Vector3 at, Vector3 dir, float along, float across) {
    bool alongX = std::fabs(dir.x) > std::fabs(dir.z);
    Vector3 size = alongX ? Vector3{along, kThickness, across} : Vector3{across, kThickness, along};
    layout_.boxes.push_back({CityPartKind::Marking, {at.x, kMarkingTop - kThickness / 2, at.z}, size, kPaint});
  }

  CityLayout& layout_;
  float w_;
};

}  // namespace

void AddRoadMarkings(CityLayout& layout) {
  const CityDescription& d = layout.description;
  float pitch = d.blockSize + d.roadWidth, half = d.roadWidth / 2;
  float x0 = -layout.width / 2 + half, z0 = half;
  Painter paint(layout);
  for (int j = 0; j <= d.blocksZ; ++j)
    for (int i = 0; i < d.blocksX; ++i) {
      float z = z0 + j * pitch;
      paint.Segment({x0 + i * pitch + half, 0, z}, {x0 + (i + 1) * pitch - half, 0, z});
    }
  for (int i = 0; i <= d.blocksX; ++i)
    for (int j = 0; j < d.blocksZ; ++j) {
      float x = x0 + i * pitch;
      paint.Segment({x, 0, z0 + j * pitch + half}, {x, 0, z0 + (j + 1) * pitch - half});
    }
}

}  // namespace gc
