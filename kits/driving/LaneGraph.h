#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "kits/city/CityLayout.h"

namespace gc {

// The traffic lanes as traffic uses them: the city's lane nodes, the junction each node before
// and after a crossing belongs to, and a grid for finding nodes near a point.
class LaneGraph {
 public:
  struct Node {
    Vector3 position;
    Vector3 direction;
    std::vector<int> next;
    bool atJunction = false;  // the stop line before a crossing
    int junction = -1;        // the crossing ahead of a stop line, or just behind a first node
  };

  LaneGraph() = default;
  // Throws std::invalid_argument naming the node when a link leads nowhere or a node has no way on.
  explicit LaneGraph(const std::vector<LaneNode>& lanes);

  int size() const { return int(nodes_.size()); }
  bool empty() const { return nodes_.empty(); }
  const Node& node(int i) const { return nodes_[size_t(i)]; }
  int junctionCount() const { return junctions_; }
  // The mean length of a link, for turning node counts into lane length.
  float meanLinkLength() const { return meanLink_; }

  // The node nearest to `p` whose direction is within 90 degrees of `heading` (any when
  // heading is zero), or -1 when the graph is empty.
  int Nearest(Vector3 p, Vector3 heading = Vector3::zero()) const;
  // Every node whose distance from `centre` in the ground plane lies in [minRadius, maxRadius].
  void Within(Vector3 centre, float minRadius, float maxRadius, std::vector<int>& out) const;
  int CountWithin(Vector3 centre, float radius) const;
  // Distance in the ground plane from `p` to the nearest link between linked nodes.
  float DistanceToLanes(Vector3 p) const;

 private:
  void LinkJunctions();
  void BuildGrid();
  template <class F>
  void ForCells(Vector3 centre, float radius, F&& f) const;

  std::vector<Node> nodes_;
  int junctions_ = 0;
  float meanLink_ = 0.0f;
  // A uniform grid over the nodes in the ground plane.
  float cell_ = 30.0f;
  float minX_ = 0, minZ_ = 0;
  int cellsX_ = 0, cellsZ_ = 0;
  std::vector<std::vector<int>> cells_;
};

}  // namespace gc
