/*
 * Turns a list of lane nodes into a checked graph that answers questions about position. The
 * constructor copies and validates the nodes, groups stop lines into numbered junctions and files
 * every node in a grid of square cells; after that the queries only read. Nearest, Within and
 * CountWithin go through ForCells, which visits whole cells, so each callback measures the real
 * distance itself. Heights are ignored in all distances.
 */
#include "kits/driving/LaneGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace gc {
namespace {

// Joining is transitive: stop lines at 0, 12 and 24 m along a road make one crossing, though the
// outer two are 24 m apart.
constexpr float kSameCrossing = 16.0f;  // metres between stop lines of one crossing

float FlatDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab{b.x - a.x, 0, b.z - a.z}, ap{p.x - a.x, 0, p.z - a.z};
  float len2 = ab.sqrMagnitude();
  // The clamp keeps the closest point between a and b; when both coincide, t is 0 and the result
  // is the distance to a.
  float t = len2 > 0 ? std::clamp(Vector3::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).magnitude();
}

// Finds the group's representative, pointing each visited entry at its grandparent on the way so
// that later look-ups are shorter. The climb ends at an entry that is its own parent.
int Root(std::vector<int>& parent, int i) {
  while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
  return i;
}

}  // namespace

LaneGraph::LaneGraph(const std::vector<LaneNode>& lanes) {
  nodes_.reserve(lanes.size());
  // All nodes are copied before any link is checked, because a link may point forward in the list.
  // Unit directions let dot products be read as cosines.
  for (const LaneNode& l : lanes) nodes_.push_back({l.position, l.direction.normalized(), l.next, l.atJunction, -1});
  double total = 0;
  int links = 0;
  for (int i = 0; i < size(); ++i) {
    const Node& n = nodes_[size_t(i)];
    // Guarantees that every node has a successor, so code that follows the lanes can pick from
    // next without an empty check.
    if (n.next.empty()) throw std::invalid_argument("lane node " + std::to_string(i) + " leads nowhere");
    for (int j : n.next) {
      if (j < 0 || j >= size() || j == i)
        throw std::invalid_argument("lane node " + std::to_string(i) + " links to node " + std::to_string(j) +
                                    ", which is not another node of the " + std::to_string(size()));
      total += FlatDistance(n.position, nodes_[size_t(j)].position);
      ++links;
    }
  }
  meanLink_ = links ? float(total / links) : 0.0f;
  LinkJunctions();
  BuildGrid();
}

// A crossing is the stop lines that share a way out or stand close together, with their ways out.
void LaneGraph::LinkJunctions() {
  std::vector<int> parent(nodes_.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto join = [&](int a, int b) { parent[size_t(Root(parent, a))] = Root(parent, b); };
  std::vector<int> stops;
  for (int i = 0; i < size(); ++i)
    if (nodes_[size_t(i)].atJunction) {
      stops.push_back(i);
      // Joining a stop line to its ways out also joins any two stop lines that share one.
      for (int j : nodes_[size_t(i)].next) join(j, i);
    }
  // The two turning flows of a corner share no way out, but they share the corner.
  for (size_t a = 0; a < stops.size(); ++a)
    for (size_t b = a + 1; b < stops.size(); ++b)
      if (FlatDistance(nodes_[size_t(stops[a])].position, nodes_[size_t(stops[b])].position) < kSameCrossing)
        join(stops[a], stops[b]);
  std::vector<int> id(nodes_.size(), -1);
  for (int i = 0; i < size(); ++i) {
    if (!nodes_[size_t(i)].atJunction) continue;
    int r = Root(parent, i);
    // Numbers run from 0 without gaps, in the order in which each group's first stop line is met,
    // so they can index a table of junctionCount() entries.
    if (id[size_t(r)] < 0) id[size_t(r)] = junctions_++;
    nodes_[size_t(i)].junction = id[size_t(r)];
    // A way out shared by several stop lines is written more than once, but they are all in one
    // group by now, so the number is the same.
    for (int j : nodes_[size_t(i)].next) nodes_[size_t(j)].junction = id[size_t(r)];
  }
}

void LaneGraph::BuildGrid() {
  if (nodes_.empty()) return;
  float maxX = -std::numeric_limits<float>::max(), maxZ = maxX;
  minX_ = minZ_ = std::numeric_limits<float>::max();
  for (const Node& n : nodes_) {
    minX_ = std::min(minX_, n.position.x);
    minZ_ = std::min(minZ_, n.position.z);
    maxX = std::max(maxX, n.position.x);
    maxZ = std::max(maxZ, n.position.z);
  }
  // The extra cell holds the nodes on the far edge: a span of 60 m over 30 m cells gives index 2
  // for the last node, so 3 columns are needed.
  cellsX_ = int((maxX - minX_) / cell_) + 1;
  cellsZ_ = int((maxZ - minZ_) / cell_) + 1;
  cells_.assign(size_t(cellsX_ * cellsZ_), {});
  for (int i = 0; i < size(); ++i) {
    const Vector3& p = nodes_[size_t(i)].position;
    cells_[size_t(int((p.z - minZ_) / cell_) * cellsX_ + int((p.x - minX_) / cell_))].push_back(i);
  }
}

template <class F>
void LaneGraph::ForCells(Vector3 centre, float radius, F&& f) const {
  // Rounds down with floor because the centre may lie outside the grid, where a cast would pull
  // -0.5 up to 0. With minX_ 0, centre 70 and radius 25, the columns are 1 to 3, cut to those that
  // exist; a circle wholly outside leaves an empty range.
  int x0 = std::max(0, int(std::floor((centre.x - radius - minX_) / cell_)));
  int x1 = std::min(cellsX_ - 1, int(std::floor((centre.x + radius - minX_) / cell_)));
  int z0 = std::max(0, int(std::floor((centre.z - radius - minZ_) / cell_)));
  int z1 = std::min(cellsZ_ - 1, int(std::floor((centre.z + radius - minZ_) / cell_)));
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x)
      for (int i : cells_[size_t(z * cellsX_ + x)]) f(i);
}

int LaneGraph::Nearest(Vector3 p, Vector3 heading) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  auto consider = [&](int i) {
    const Node& n = nodes_[size_t(i)];
    // A zero heading gives a dot product of 0, so every node passes.
    if (Vector3::Dot(n.direction, heading) < 0.0f) return;
    float d = FlatDistance(n.position, p);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  };
  // Look near first; the whole graph only when nothing suitable is close.
  ForCells(p, cell_ * 2.0f, consider);
  // Also reached when the nodes close by all point against the heading. If none in the graph
  // passes that test, the result stays -1.
  if (best < 0)
    for (int i = 0; i < size(); ++i) consider(i);
  return best;
}

// Appends to out without clearing it, so the caller empties it between searches.
void LaneGraph::Within(Vector3 centre, float minRadius, float maxRadius, std::vector<int>& out) const {
  if (nodes_.empty()) return;
  ForCells(centre, maxRadius, [&](int i) {
    float d = FlatDistance(nodes_[size_t(i)].position, centre);
    if (d >= minRadius && d <= maxRadius) out.push_back(i);
  });
}

int LaneGraph::CountWithin(Vector3 centre, float radius) const {
  int count = 0;
  if (nodes_.empty()) return 0;
  ForCells(centre, radius, [&](int i) { count += FlatDistance(nodes_[size_t(i)].position, centre) <= radius; });
  return count;
}

float LaneGraph::DistanceToLanes(Vector3 p) const {
  float best = std::numeric_limits<float>::max();
  // Walks every link rather than the grid, so the cost grows with the whole graph. Without nodes
  // the result is the largest float.
  for (const Node& n : nodes_)
    for (int j : n.next) best = std::min(best, SegmentDistance(p, n.position, nodes_[size_t(j)].position));
  return best;
}

}  // namespace gc
