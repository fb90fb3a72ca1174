#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace gc {

// Static triangles of the city, joined into the world's one merged mesh. A mesh collider
// never moves with a body and is never a trigger.
class MeshCollider : public Collider {
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<int>& triangles() const { return triangles_; }
  void SetTriangles(std::vector<int> triangles);
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

 protected:
  bool BuildShape(ShapeDesc&) const override { return false; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;  // three vertex indices per triangle
};

}  // namespace gc
