#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/CityMeshShape.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/TriangleTree.h"

namespace gc {

// The static triangle meshes of the world merged into one mesh, with a tree of its triangles
// that answers rays and Bullet's contact queries, so both walk one tree instead of thousands
// of separate objects. Each part keeps its own slot so hits map back to the building they
// struck.
class StaticMeshBatch {
 public:
  // Vertices already in world space.
  void AddPart(uint32_t shapeSlot, std::vector<Vector3> worldVertices, std::vector<uint32_t> indices);
  void RemovePart(uint32_t shapeSlot);
  bool dirty() const { return dirty_; }
  bool empty() const { return parts_.empty(); }
  // Builds the tree again over every part; the shape handed out before is gone.
  btBvhTriangleMeshShape* Rebuild();
  btBvhTriangleMeshShape* shape() const { return shape_.get(); }
  // The slot of the part that holds a triangle a hit or contact names, or -1.
  int SlotOfTriangle(int triangle) const {
    return triangle >= 0 && size_t(triangle) < triangleSlots_.size() ? int(triangleSlots_[size_t(triangle)]) : -1;
  }
  struct RayHit {
    float distance;
    int slot;
    Vector3 normal;
  };
  // The nearest part within maxDistance along the unit direction whose slot accept(slot) takes.
  template <class Accept>
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, RayHit& hit) const {
    TriangleTree::Hit h;
    if (!triangles_.Closest(
            origin, direction, maxDistance, [&](int t) { return accept(SlotOfTriangle(t)); }, h))
      return false;
    hit = {h.distance, SlotOfTriangle(h.triangle), h.normal};
    return true;
  }
  AxisBox PartBounds(uint32_t shapeSlot) const;

 private:
  struct Part {
    uint32_t slot;
    std::vector<btScalar> vertices;  // x, y, z
    std::vector<int> indices;
  };
  std::vector<Part> parts_;
  // Bullet's tree holds at most 1,024 parts, so every part goes into one mesh; these map
  // the tree's triangles back to their parts.
  std::vector<uint32_t> triangleSlots_;  // slot of the part each triangle of the current tree came from
  std::vector<btScalar> vertices_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> arrays_;
  TriangleTree triangles_;  // before the shape, which reads it
  std::unique_ptr<CityMeshShape> shape_;
  bool dirty_ = false;
};

}  // namespace gc
