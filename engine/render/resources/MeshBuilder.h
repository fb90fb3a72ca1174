#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/resources/Mesh.h"

namespace gc {

// Builds meshes from code: shapes appended with a transform and a vertex colour, so a
// generator can make a whole city block into one mesh. Shapes have the usual primitive
// sizes before the transform: box 1 m, sphere 1 m across, cylinder and capsule 2 m tall and
// 1 m across, plane and quad 1 m square.
class MeshBuilder {
 public:
  // `uvScale` repeats a texture over the faces (a wall of windows, say). A box standing on the
  // ground can leave out its bottom, which nobody sees.
  void AddBox(const Matrix4x4& transform, Color color = Color::white(), Vector2 uvScale = Vector2::one(),
              bool bottom = true);
  void AddSphere(const Matrix4x4& transform, Color color = Color::white(), int segments = 16, int rings = 10);
  void AddCylinder(const Matrix4x4& transform, Color color = Color::white(), int segments = 16);
  void AddCapsule(const Matrix4x4& transform, Color color = Color::white(), int segments = 16, int rings = 8);
  // A grid in the XZ plane facing up, uv 0..1 across it.
  void AddPlane(const Matrix4x4& transform, Color color = Color::white(), int subdivisions = 1);
  // A quad in the XY plane facing -Z, towards a camera that looks along +Z.
  void AddQuad(const Matrix4x4& transform, Color color = Color::white());
  void AddMesh(const Mesh& mesh, const Matrix4x4& transform, Color color = Color::white());
  // One flat triangle in final space; its front is the side its corners turn clockwise from.
  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color = Color::white());

  bool empty() const { return vertices_.empty(); }
  size_t vertexCount() const { return vertices_.size(); }
  std::shared_ptr<Mesh> Build(const std::string& name) const;
  void Clear();

 private:
  // A face of four corners c +- u +- v with the given outward normal.
  void AddFace(Vector3 center, Vector3 u, Vector3 v, Vector3 normal, Vector2 uvScale = Vector2::one());
  // Appends an index grid of (columns+1) x (rows+1) vertices already pushed from `first`.
  void AddGrid(uint32_t first, int columns, int rows);
  // Adds a triangle wound so that its front faces the way its vertex normals point.
  void AddOriented(uint32_t a, uint32_t b, uint32_t c);
  void Transform(size_t firstVertex, const Matrix4x4& transform, Color color);
  uint32_t Push(Vector3 position, Vector3 normal, Vector2 uv);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace gc
