/*
 * Stores a mesh collider's vertices and triangle indices and calls ShapeChanged after every
 * replacement.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(MeshCollider, Collider) {
  type.Property<std::vector<Vector3>>("vertices", &MeshCollider::vertices, &MeshCollider::SetVertices)
      .Property<std::vector<int>>("triangles", &MeshCollider::triangles, &MeshCollider::SetTriangles);
}

void MeshCollider::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<int> triangles) {
  triangles_ = std::move(triangles);
  ShapeChanged();
}

// Both lists are in place before the single ShapeChanged, so it does not run with new vertices and
// old indices.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

}  // namespace gc
