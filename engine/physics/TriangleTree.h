#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace gc {

// A bounding-volume tree over the static city's triangles, for rays and for the boxes of
// bodies touching the city. Unlike Bullet's mesh tree it walks nearest child first and stops
// at the first wall, so a 100 m ray down a street costs the few boxes it passes rather than
// every box along its whole length; and its surface-area splits keep the few huge ground
// triangles apart from the buildings, so a prop's box query does not wander the whole city.
class TriangleTree {
 public:
  struct Hit {
    float distance = 0.0f;
    int triangle = -1;  // index into the triangles the tree was built from
    Vector3 normal;     // unit, facing the ray's start
  };

  // `vertices` holds x, y, z per vertex; `indices` three per triangle.
  void Build(const std::vector<float>& vertices, const std::vector<int>& indices);

  // The nearest triangle within maxDistance of origin along the unit direction that
  // accept(triangle) takes; triangles it turns down do not hide what lies behind them.
  template <class Accept>
  bool Closest(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, Hit& hit) const;

  // Calls visit(triangle, corners) for every triangle whose bounds meet the box [min, max];
  // corners are the triangle's three vertices as they were given.
  template <class Visit>
  void ForEachTouching(Vector3 min, Vector3 max, Visit&& visit) const;
  // Whether the bounds of the triangle with these three corners meet the box [min, max].
  static bool Touches(const Vector3* corners, Vector3 min, Vector3 max) {
    return Overlaps(Vector3::Min(Vector3::Min(corners[0], corners[1]), corners[2]),
                    Vector3::Max(Vector3::Max(corners[0], corners[1]), corners[2]), min, max);
  }

 private:
  struct Node {
    Vector3 min;
    int first = 0;  // leaf: first triangle; inner: index of the left child (right is next)
    Vector3 max;
    int count = 0;  // triangles in a leaf, 0 for an inner node
  };
  struct Triangle {
    Vector3 v0, e1, e2;
    int source;
  };
  // Kept beside the edges so a box query hands Bullet the exact vertices.
  struct Corners {
    Vector3 v[3];
  };
  struct Ray {
    Vector3 origin, direction, inverse;
  };

  void BuildNode(int index, int first, int count, std::vector<Vector3>& centroids, int depth);
  // Each split orders the node's triangles into its two children and returns where the second
  // begins, or -1 when it finds no split worth making.
  int SplitOffHuge(int first, int count, float nodeArea, std::vector<Vector3>& centroids);
  int SplitBySurfaceArea(int first, int count, std::vector<Vector3>& centroids);
  template <class Left>
  int Partition(int first, int count, std::vector<Vector3>& centroids, Left&& left);
  // Distance at which the ray enters the node's box, or a negative number when it misses it
  // within maxDistance.
  static float Enter(const Node& node, const Ray& ray, float maxDistance);
  static bool Cross(const Triangle& t, const Ray& ray, float maxDistance, float& distance);

  static bool Overlaps(Vector3 minA, Vector3 maxA, Vector3 minB, Vector3 maxB) {
    return minA.x <= maxB.x && maxA.x >= minB.x && minA.y <= maxB.y && maxA.y >= minB.y && minA.z <= maxB.z &&
           maxA.z >= minB.z;
  }

  std::vector<Node> nodes_;
  std::vector<Triangle> triangles_;
  std::vector<Corners> corners_;  // parallel to triangles_
};

template <class Accept>
bool TriangleTree::Closest(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, Hit& hit) const {
  if (nodes_.empty()) return false;
  auto inverse = [](float d) { return d != 0.0f ? 1.0f / d : (std::signbit(d) ? -1e30f : 1e30f); };
  Ray ray{origin, direction, {inverse(direction.x), inverse(direction.y), inverse(direction.z)}};
  float best = maxDistance;
  int bestTriangle = -1;
  int stack[64];
  int top = 0;
  if (Enter(nodes_[0], ray, best) >= 0.0f) stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[size_t(stack[--top])];
    if (node.count > 0) {
      for (int i = node.first; i < node.first + node.count; ++i) {
        float d;
        if (Cross(triangles_[size_t(i)], ray, best, d) && accept(triangles_[size_t(i)].source)) {
          best = d;
          bestTriangle = i;
        }
      }
      continue;
    }
    float nearLeft = Enter(nodes_[size_t(node.first)], ray, best);
    float nearRight = Enter(nodes_[size_t(node.first) + 1], ray, best);
    int left = node.first, right = node.first + 1;
    if (nearLeft > nearRight) {
      std::swap(left, right);
      std::swap(nearLeft, nearRight);
    }
    // Push the far child first so the near one is walked first and shortens the ray.
    if (nearRight >= 0.0f) stack[top++] = right;
    if (nearLeft >= 0.0f) stack[top++] = left;
  }
  if (bestTriangle < 0) return false;
  const Triangle& t = triangles_[size_t(bestTriangle)];
  Vector3 normal = Vector3::Cross(t.e1, t.e2).normalized();
  hit = {best, t.source, Vector3::Dot(normal, direction) > 0.0f ? -normal : normal};
  return true;
}

template <class Visit>
void TriangleTree::ForEachTouching(Vector3 min, Vector3 max, Visit&& visit) const {
  if (nodes_.empty()) return;
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[size_t(stack[--top])];
    if (!Overlaps(node.min, node.max, min, max)) continue;
    if (node.count == 0) {
      stack[top++] = node.first + 1;
      stack[top++] = node.first;
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) {
      const Vector3* v = corners_[size_t(i)].v;
      if (Touches(v, min, max)) visit(triangles_[size_t(i)].source, v);
    }
  }
}

}  // namespace gc
