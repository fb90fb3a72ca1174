#pragma once
#include <btBulletCollisionCommon.h>

#include <array>
#include <climits>
#include <cstdint>

#include "engine/physics/TriangleTree.h"

namespace gc {

// The merged static city as Bullet sees it. Bullet's own tree still answers its ray and sweep
// tests, but the contacts of bodies against the city ask our triangle tree which triangles
// their boxes touch: it keeps the huge ground triangles apart from the buildings, where
// Bullet's mean splits let them stretch one subtree over the whole city.
//
// A body moves little from one step to the next, so the shape remembers, by the metre-sized
// cell a query box is centred in, the few triangles around that box, a little wider than it,
// and answers a later box in the same cell from them while the box stays inside; that spares
// a walk down the tree through memory the rest of the step has pushed out of the caches.
// Only the remembered box decides what an entry answers, so two bodies sharing an entry can
// only cost each other a walk, never a wrong answer.
class CityMeshShape : public btBvhTriangleMeshShape {
 public:
  // The tree must hold the same triangles, in the same order, as `mesh`, and outlive the shape.
  CityMeshShape(btStridingMeshInterface* mesh, const TriangleTree& tree);

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override;

  struct Cell {
    int32_t x, y, z;
    bool operator==(const Cell&) const = default;
  };

 private:
  static constexpr int kNearTriangles = 8;
  static constexpr size_t kEntries = 1024;
  static constexpr float kCellSize = 1.0f;
  static constexpr float kSlack = 0.5f;  // metres the remembered box reaches past the body's
  static constexpr Cell kNoCell{INT32_MIN, INT32_MIN, INT32_MIN};
  struct Near {
    Cell cell = kNoCell;
    Vector3 min, max;
    int count = 0;
    int triangles[kNearTriangles];
    Vector3 corners[kNearTriangles][3];
  };

  // Gathers the triangles near the box into `near`; false when there are too many to keep.
  bool Remember(Cell cell, Vector3 min, Vector3 max, Near& near) const;

  const TriangleTree& tree_;
  mutable std::array<Near, kEntries> near_;
};

}  // namespace gc
