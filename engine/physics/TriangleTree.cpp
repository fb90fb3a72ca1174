/*
 * Builds a binary tree of bounding boxes over a triangle mesh and holds the box and triangle tests
 * for rays. Build stores each triangle as a corner and two edges, then BuildNode reorders them in
 * place so that each node covers one contiguous range. Splitting off huge triangles is tried
 * first, then a split by surface area. Centroids move with their triangles in each swap and are
 * dropped when the build ends.
 */
#include "engine/physics/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gc {

namespace {

constexpr int kLeafTriangles = 4;
constexpr int kBins = 12;
// A walk pops one node and pushes at most two, so its stack grows by no more than one per level.
// Raising this limit means enlarging the stacks in the header as well.
constexpr int kMaxDepth = 60;        // the walk's stack holds 64 nodes
constexpr float kHugeShare = 0.25f;  // of the node's surface area

struct Box {
  // Starts inside out, so the first point sets both corners and growing by an empty box changes
  // nothing.
  Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
              -std::numeric_limits<float>::max()};
  void Grow(Vector3 p) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  void Grow(const Box& b) {
    min = Vector3::Min(min, b.min);
    max = Vector3::Max(max, b.max);
  }
  float Area() const {
    Vector3 d = max - min;
    // This is half the surface area, which is enough because areas are only compared with one
    // another. An empty box has a negative width and counts as zero.
    return d.x < 0.0f ? 0.0f : d.x * d.y + d.y * d.z + d.z * d.x;
  }
};

Box BoundsOf(const auto& triangle) {
  Box b;
  b.Grow(triangle.v0);
  b.Grow(triangle.v0 + triangle.e1);
  b.Grow(triangle.v0 + triangle.e2);
  return b;
}

}  // namespace

void TriangleTree::Build(const std::vector<float>& vertices, const std::vector<int>& indices) {
  nodes_.clear();
  triangles_.clear();
  corners_.clear();
  size_t count = indices.size() / 3;
  if (count == 0) return;
  auto vertex = [&](int i) {
    return Vector3{vertices[size_t(i) * 3], vertices[size_t(i) * 3 + 1], vertices[size_t(i) * 3 + 2]};
  };
  std::vector<Vector3> centroids;
  triangles_.reserve(count);
  centroids.reserve(count);
  for (size_t t = 0; t < count; ++t) {
    Vector3 a = vertex(indices[t * 3]), b = vertex(indices[t * 3 + 1]), c = vertex(indices[t * 3 + 2]);
    triangles_.push_back({a, b - a, c - a, int(t)});
    centroids.push_back((a + b + c) / 3.0f);
  }
  nodes_.reserve(count * 2 / kLeafTriangles + 1);
  nodes_.emplace_back();
  BuildNode(0, 0, int(count), centroids, 0);
  // Filled only after BuildNode has settled the order of triangles_, so that both arrays share an
  // index; source leads back to the original vertices.
  corners_.reserve(count);
  for (const Triangle& t : triangles_) {
    size_t i = size_t(t.source) * 3;
    corners_.push_back({{vertex(indices[i]), vertex(indices[i + 1]), vertex(indices[i + 2])}});
  }
}

void TriangleTree::BuildNode(int index, int first, int count, std::vector<Vector3>& centroids, int depth) {
  Box bounds;
  for (int i = first; i < first + count; ++i) bounds.Grow(BoundsOf(triangles_[size_t(i)]));
  // The node is looked up by index each time, since adding children can move the vector and leave
  // a reference dangling.
  nodes_[size_t(index)].min = bounds.min;
  nodes_[size_t(index)].max = bounds.max;
  int middle = -1;
  if (count > kLeafTriangles && depth < kMaxDepth) {
    middle = SplitOffHuge(first, count, bounds.Area(), centroids);
    if (middle < 0) middle = SplitBySurfaceArea(first, count, centroids);
  }
  // A leaf also results when no split was found, so it can hold more than kLeafTriangles.
  if (middle < 0) {
    nodes_[size_t(index)].first = first;
    nodes_[size_t(index)].count = count;
    return;
  }
  // Both children are added before either subtree is built, which keeps them adjacent; the parent
  // stores only the left index. With first = 20, count = 10 and middle = 24 they get 4 and 6
  // triangles.
  int children = int(nodes_.size());
  nodes_[size_t(index)].first = children;
  nodes_[size_t(index)].count = 0;
  nodes_.emplace_back();
  nodes_.emplace_back();
  BuildNode(children, first, middle - first, centroids, depth + 1);
  BuildNode(children + 1, middle, first + count - middle, centroids, depth + 1);
}

template <class Left>
int TriangleTree::Partition(int first, int count, std::vector<Vector3>& centroids, Left&& left) {
  int middle = first;
  for (int i = first; i < first + count; ++i)
    if (left(i)) {
      std::swap(triangles_[size_t(i)], triangles_[size_t(middle)]);
      std::swap(centroids[size_t(i)], centroids[size_t(middle)]);
      ++middle;
    }
  // A split with an empty side would hand the whole range to one child again, so it counts as no
  // split.
  return middle > first && middle < first + count ? middle : -1;
}

// In a node of area 100, triangles whose own box exceeds 25 go to the left child. If all or none
// do, the result is -1 and the caller tries the other split.
int TriangleTree::SplitOffHuge(int first, int count, float nodeArea, std::vector<Vector3>& centroids) {
  // A triangle nearly as big as its node (the ground under a whole district) gets a child of
  // its own: a centre split cannot part it from the buildings, and whichever side took it
  // would stretch every box below over the whole node, so a small box query would wander
  // down dozens of nodes to find one ground triangle.
  auto huge = [&](int i) { return BoundsOf(triangles_[size_t(i)]).Area() > kHugeShare * nodeArea; };
  return Partition(first, count, centroids, huge);
}

int TriangleTree::SplitBySurfaceArea(int first, int count, std::vector<Vector3>& centroids) {
  // Binned along the widest spread of centres.
  Box centres;
  for (int i = first; i < first + count; ++i) centres.Grow(centroids[size_t(i)]);
  Vector3 spread = centres.max - centres.min;
  int axis = spread.x > spread.y ? (spread.x > spread.z ? 0 : 2) : (spread.y > spread.z ? 1 : 2);
  float lo = centres.min[axis], width = spread[axis];
  // Centres that nearly coincide cannot be parted, and the width is a divisor below. The negated
  // form also rejects NaN.
  if (!(width > 1e-6f)) return -1;
  // With lo = 10 and width = 24 each bin is 2 wide: 15 lands in bin 2, while the far end, 34,
  // computes as 12 and is held to 11.
  auto binOf = [&](int i) { return std::min(kBins - 1, int((centroids[size_t(i)][axis] - lo) / width * kBins)); };
  Box binBox[kBins];
  int binCount[kBins] = {};
  for (int i = first; i < first + count; ++i) {
    int b = binOf(i);
    binBox[b].Grow(BoundsOf(triangles_[size_t(i)]));
    ++binCount[b];
  }
  float leftArea[kBins], bestCost = std::numeric_limits<float>::max();
  int leftCount[kBins], bestSplit = -1;
  Box grow;
  int n = 0;
  // Entry b covers bins 0 to b, so the backward sweep can price a split before bin b from entry b
  // - 1.
  for (int b = 0; b < kBins - 1; ++b) {
    grow.Grow(binBox[b]);
    n += binCount[b];
    leftArea[b] = grow.Area();
    leftCount[b] = n;
  }
  grow = Box{};
  n = 0;
  for (int b = kBins - 1; b > 0; --b) {
    grow.Grow(binBox[b]);
    n += binCount[b];
    // Area times count on each side, as a larger box is entered more often: 4 triangles in area 10
    // and 6 in area 5 cost 70.
    float cost = leftArea[b - 1] * float(leftCount[b - 1]) + grow.Area() * float(n);
    if (leftCount[b - 1] > 0 && n > 0 && cost < bestCost) {
      bestCost = cost;
      bestSplit = b;
    }
  }
  if (bestSplit < 0) return -1;
  return Partition(first, count, centroids, [&](int i) { return binOf(i) < bestSplit; });
}

float TriangleTree::Enter(const Node& node, const Ray& ray, float maxDistance) {
  float t0x = (node.min.x - ray.origin.x) * ray.inverse.x, t1x = (node.max.x - ray.origin.x) * ray.inverse.x;
  float t0y = (node.min.y - ray.origin.y) * ray.inverse.y, t1y = (node.max.y - ray.origin.y) * ray.inverse.y;
  float t0z = (node.min.z - ray.origin.z) * ray.inverse.z, t1z = (node.max.z - ray.origin.z) * ray.inverse.z;
  // The ray is inside the box from its latest entry to its earliest exit. Axis intervals [2, 6],
  // [3, 9] and [-1, 5] give 3 to 5, a hit at 3; a start inside the box gives 0.
  float enter = std::max({std::min(t0x, t1x), std::min(t0y, t1y), std::min(t0z, t1z), 0.0f});
  float leave = std::min({std::max(t0x, t1x), std::max(t0y, t1y), std::max(t0z, t1z), maxDistance});
  return enter <= leave ? enter : -1.0f;
}

bool TriangleTree::Cross(const Triangle& t, const Ray& ray, float maxDistance, float& distance) {
  // Möller and Trumbore, both faces.
  Vector3 p = Vector3::Cross(ray.direction, t.e2);
  float det = Vector3::Dot(t.e1, p);
  // The ray is parallel to the triangle, or the triangle has almost no area, and dividing would
  // blow up.
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  Vector3 s = ray.origin - t.v0;
  float u = Vector3::Dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return false;
  Vector3 q = Vector3::Cross(s, t.e1);
  float v = Vector3::Dot(ray.direction, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return false;
  float d = Vector3::Dot(t.e2, q) * inv;
  // Strictly nearer is required, so on a tie the triangle accepted first stays.
  if (d < 0.0f || d >= maxDistance) return false;
  distance = d;
  return true;
}

}  // namespace gc
