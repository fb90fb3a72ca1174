/*
 * Checks the built-in primitives, the builder that merges shapes into one mesh, and the validation
 * of mesh geometry. Expected sizes, colours and triangle counts are worked out by hand and
 * compared with the finished mesh's bounds, vertices and indices. The tests share no fixture, so
 * each one stands alone.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/PrimitiveMesh.h"

namespace gc::test {
namespace {

TEST(MeshTest, PrimitivesHaveTheirSizesAndFaceOutwards) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}},   {PrimitiveType::Sphere, {1, 1, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
      {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    const Mesh& mesh = *PrimitiveMesh::Get(c.type);
    Vector3 size = mesh.bounds().size();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.size[axis], 1e-3f) << mesh.name();
    // Every triangle's winding (its front, as the renderer culls) agrees with its normals.
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
      const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &cc = v[idx[i + 2]];
      Vector3 face = Vector3::Cross(b.position - a.position, cc.position - a.position);
      // A triangle with no area has a near-zero cross product, so its direction says nothing about
      // winding.
      if (face.sqrMagnitude() < 1e-12f) continue;  // the poles of round shapes
      // The three normals are summed because on a curved shape no single vertex normal need match
      // the flat face; only the sign of the dot product matters.
      ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + cc.normal), 0.0f) << mesh.name() << " triangle " << i / 3;
    }
  }
}

TEST(MeshTest, BuilderPlacesShapesWithTheirTransformAndColour) {
  MeshBuilder builder;
  builder.AddBox(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 4, 6}), Color::red());
  builder.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::Translate({0, 5, 0}), Color::blue());
  auto mesh = builder.Build("block");
  EXPECT_NEAR(mesh->bounds().max().x, 13.0f, 1e-4f);  // turned: the 6 m side runs along x
  // The quad sets this, not the box: it is 1 m tall and centred at y = 5, so it ends at 5.5, while
  // the box reaches only 4 / 2 = 2.
  EXPECT_NEAR(mesh->bounds().max().y, 5.5f, 1e-4f);
  // Front and back tell the shapes apart because vertices keep the order in which shapes were
  // added.
  EXPECT_EQ(mesh->vertices().front().color, Vertex::PackColor(Color::red()));
  EXPECT_EQ(mesh->vertices().back().color, Vertex::PackColor(Color::blue()));
  EXPECT_EQ(mesh->triangleCount(), 12 + 2);
}

TEST(MeshTest, IndexPastTheVerticesIsRefusedWithTheMeshName) {
  Mesh mesh("broken wall");
  try {
    // Two vertices allow indices 0 and 1, so 2 is the smallest index that must be refused.
    mesh.SetGeometry({Vertex{}, Vertex{}}, {0, 1, 2});
    FAIL() << "accepted a bad index";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("broken wall"), std::string::npos);
  }
}

TEST(MeshTest, PrimitiveNamesParseInAnyCase) {
  EXPECT_EQ(PrimitiveMesh::Parse("cube"), PrimitiveType::Cube);
  EXPECT_EQ(PrimitiveMesh::Parse("Box"), PrimitiveType::Cube);
  EXPECT_EQ(PrimitiveMesh::Parse("CAPSULE"), PrimitiveType::Capsule);
  EXPECT_EQ(PrimitiveMesh::Parse("Teapot"), std::nullopt);
}

}  // namespace
}  // namespace gc::test
