/*
 * Appends shapes to one pair of vertex and index arrays, which Build copies into a Mesh. Each
 * generated shape notes the vertex count on entry, pushes its corners in local space, winds its
 * triangles by their normals and ends with Transform, which places and tints just the vertices
 * from that count on. Indices count from the start of the whole array, so later shapes leave
 * earlier ones untouched. AddTriangle skips Transform because its corners are already final. Clear
 * has to come between two unrelated meshes.
 */
#include "engine/render/resources/MeshBuilder.h"

#include <cmath>

namespace gc {

namespace {
constexpr float kTwoPi = Mathf::PI * 2.0f;
}

// The vertex starts white, so the multiplication in Transform leaves the shape's own colour.
uint32_t MeshBuilder::Push(Vector3 position, Vector3 normal, Vector2 uv) {
  vertices_.push_back({position, normal, uv, 0xffffffffu});
  return static_cast<uint32_t>(vertices_.size() - 1);
}

// The cross product of the edges is compared with the sum of the corner normals, and the last two
// corners swap when they disagree. For (0,0,0), (1,0,0), (0,0,1) with normals up, the cross
// product is (0,-1,0) and the dot product -3, so the order becomes a, c, b. A triangle without
// area, as at a sphere's lower pole, gives 0 and is still added.
void MeshBuilder::AddOriented(uint32_t a, uint32_t b, uint32_t c) {
  const Vector3& pa = vertices_[a].position;
  Vector3 face = Vector3::Cross(vertices_[b].position - pa, vertices_[c].position - pa);
  Vector3 wanted = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
  indices_.push_back(a);
  if (Vector3::Dot(face, wanted) >= 0.0f) {
    indices_.push_back(b);
    indices_.push_back(c);
  } else {
    indices_.push_back(c);
    indices_.push_back(b);
  }
}

void MeshBuilder::AddGrid(uint32_t first, int columns, int rows) {
  // Vertices must lie row by row, columns + 1 to a row. With 2 columns the stride is 3, and the
  // first cell becomes triangles 0, 1, 4 and 0, 4, 3.
  uint32_t stride = static_cast<uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      uint32_t i0 = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
      AddOriented(i0, i0 + 1, i0 + stride + 1);
      AddOriented(i0, i0 + stride + 1, i0 + stride);
    }
}

void MeshBuilder::Transform(size_t firstVertex, const Matrix4x4& transform, Color color) {
  // The inverse transpose keeps normals at right angles to the surface under uneven scale, so the
  // transform needs an inverse. Stretching x by 2 turns (1,1,0) into (0.5,1,0) before it is
  // normalized.
  Matrix4x4 normalMatrix = transform.inverse().transpose();
  for (size_t i = firstVertex; i < vertices_.size(); ++i) {
    Vertex& v = vertices_[i];
    v.position = transform.MultiplyPoint3x4(v.position);
    v.normal = normalMatrix.MultiplyVector(v.normal).normalized();
    v.color = Vertex::PackColor(Vertex::UnpackColor(v.color) * color);
  }
}

// The corners go in as two rows of two, the order AddGrid expects for a single cell.
void MeshBuilder::AddFace(Vector3 center, Vector3 u, Vector3 v, Vector3 normal, Vector2 uvScale) {
  uint32_t first = Push(center - u - v, normal, {0, 0});
  Push(center + u - v, normal, {uvScale.x, 0});
  Push(center - u + v, normal, {0, uvScale.y});
  Push(center + u + v, normal, uvScale);
  AddGrid(first, 1, 1);
}

// Each face has four vertices of its own, because a corner shared between faces could hold just
// one normal. That makes 24 vertices, or 20 without the bottom.
void MeshBuilder::AddBox(const Matrix4x4& transform, Color color, Vector2 uvScale, bool bottom) {
  size_t first = vertices_.size();
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      if (axis == 1 && sign < 0.0f && !bottom) continue;
      Vector3 n = axes[axis] * sign;
      // Texture up is world up on the sides and forward on top and bottom; right follows from it.
      Vector3 up = axis == 1 ? Vector3::forward() : Vector3::up();
      // This is the right-hand direction for someone outside looking at the face, so pictures are
      // not mirrored. On the +z face, up (0,1,0) crossed with (0,0,-1) gives (-1,0,0).
      Vector3 right = Vector3::Cross(up, n * -1.0f);
      AddFace(n * 0.5f, right * 0.5f, up * 0.5f, n, uvScale);
    }
  Transform(first, transform, color);
}

void MeshBuilder::AddSphere(const Matrix4x4& transform, Color color, int segments, int rings) {
  size_t first = vertices_.size();
  uint32_t start = static_cast<uint32_t>(first);
  // Rows run from the lower pole (y = -1) to the upper one. Both loops include their last step, so
  // the seam has two columns at one place, with u = 0 and u = 1; sharing them would squeeze the
  // whole picture backwards into the last segment. Segments and rings divide, so neither may be 0.
  for (int r = 0; r <= rings; ++r) {
    float theta = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 n{std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi)};
      Push(n * 0.5f, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
    }
  }
  AddGrid(start, segments, rings);
  Transform(first, transform, color);
}

void MeshBuilder::AddCylinder(const Matrix4x4& transform, Color color, int segments) {
  size_t first = vertices_.size();
  uint32_t side = static_cast<uint32_t>(first);
  for (int row = 0; row <= 1; ++row)
    for (int s = 0; s <= segments; ++s) {
      float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 n{std::cos(phi), 0.0f, std::sin(phi)};
      Push(n * 0.5f + Vector3{0, row == 0 ? -1.0f : 1.0f, 0}, n,
           {static_cast<float>(s) / segments, static_cast<float>(row)});
    }
  AddGrid(side, segments, 1);
  // The caps push their own rims, since their normals point along y while the wall's point
  // outwards. Rim vertex s sits at center + 1 + s, and AddOriented turns the triangles of both
  // caps the right way from the same loop.
  for (float y : {-1.0f, 1.0f}) {
    Vector3 n{0, y, 0};
    uint32_t center = Push({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
      Push({std::cos(phi) * 0.5f, y, std::sin(phi) * 0.5f}, n,
           {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f});
    }
    for (int s = 0; s < segments; ++s)
      AddOriented(center, center + 1 + static_cast<uint32_t>(s), center + 2 + static_cast<uint32_t>(s));
  }
  Transform(first, transform, color);
}

void MeshBuilder::AddCapsule(const Matrix4x4& transform, Color color, int segments, int rings) {
  // Two half-spheres of radius 0.5 whose centres sit 0.5 m above and below the middle.
  size_t first = vertices_.size();
  uint32_t start = static_cast<uint32_t>(first);
  int rows = rings * 2 + 1;
  for (int r = 0; r <= rows; ++r) {
    // The middle ring is pushed twice, once for each half-sphere. With 8 rings, rows 8 and 9 both
    // get ring 8 and theta of a quarter turn, but offsets -0.5 and 0.5; the grid row between them
    // is the straight wall.
    int ring = r <= rings ? r : r - 1;
    float theta = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings * 2);
    float offset = r <= rings ? -0.5f : 0.5f;
    for (int s = 0; s <= segments; ++s) {
      float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 n{std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi)};
      Vector3 p = n * 0.5f + Vector3{0, offset, 0};
      Push(p, n, {static_cast<float>(s) / segments, (p.y + 1.0f) * 0.5f});
    }
  }
  AddGrid(start, segments, rows);
  Transform(first, transform, color);
}

void MeshBuilder::AddPlane(const Matrix4x4& transform, Color color, int subdivisions) {
  size_t first = vertices_.size();
  uint32_t start = static_cast<uint32_t>(first);
  for (int r = 0; r <= subdivisions; ++r)
    for (int c = 0; c <= subdivisions; ++c) {
      float u = static_cast<float>(c) / subdivisions, v = static_cast<float>(r) / subdivisions;
      Push({u - 0.5f, 0.0f, v - 0.5f}, Vector3::up(), {u, v});
    }
  AddGrid(start, subdivisions, subdivisions);
  Transform(first, transform, color);
}

void MeshBuilder::AddQuad(const Matrix4x4& transform, Color color) {
  size_t first = vertices_.size();
  AddFace(Vector3::zero(), {0.5f, 0, 0}, {0, 0.5f, 0}, Vector3::back());
  Transform(first, transform, color);
}

void MeshBuilder::AddMesh(const Mesh& mesh, const Matrix4x4& transform, Color color) {
  size_t first = vertices_.size();
  uint32_t base = static_cast<uint32_t>(first);
  vertices_.insert(vertices_.end(), mesh.vertices().begin(), mesh.vertices().end());
  // The copied indices counted from 0 in their own mesh; with 24 vertices already here, index 3
  // becomes 27.
  for (uint32_t i : mesh.indices()) indices_.push_back(base + i);
  Transform(first, transform, color);
}

void MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
  // The normal comes from the corner order itself, so winding and normal agree without
  // AddOriented.
  Vector3 n = Vector3::Cross(b - a, c - a).normalized();
  uint32_t packed = Vertex::PackColor(color);
  uint32_t i = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({a, n, {0, 0}, packed});
  vertices_.push_back({b, n, {1, 0}, packed});
  vertices_.push_back({c, n, {0, 1}, packed});
  indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) const {
  auto mesh = std::make_shared<Mesh>(name);
  // Both arrays are copied, so the builder can go on adding shapes or build again.
  mesh->SetGeometry(vertices_, indices_);
  return mesh;
}

void MeshBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
}

}  // namespace gc
