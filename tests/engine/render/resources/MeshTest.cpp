#include <gtest/gtest.h>

#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/resources/PrimitiveMesh.h"

namespace gc::test {
namespace {

TEST(MeshTest, PrimitivesHaveTheirSizesAndFaceOutwards) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Capsule, {1, 2, 1}},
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
      // The cross product gives the side the winding faces, and its length is twice the triangle's
      // area, so it also shows up triangles that have no area.
      Vector3 face = Vector3::Cross(b.position - a.position, cc.position - a.position);
      // Without an area there is no direction, and the dot product below would be about 0 and fail
      // the check.
      if (face.sqrMagnitude() < 1e-12f) continue;  // the poles of round shapes
      // On a round shape the three normals differ, so their sum stands for the triangle's outward
      // direction.
      ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + cc.normal), 0.0f) << mesh.name() << " triangle " << i / 3;
    }
  }
}

TEST(MeshTest, BuilderPlacesShapesWithTheirTransformAndColour) {
  MeshBuilder builder;
  builder.AddBox(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 4, 6}), Color::red());
  builder.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::Translate({0, 5, 0}), Color::blue());
  auto mesh = builder.Build("block");
  // The centre at 10 plus half of 6 m; unturned, the 2 m side would end at 11.
  EXPECT_NEAR(mesh->bounds().max().x, 13.0f, 1e-4f);  // turned: the 6 m side runs along x
  // The quad's centre at 5 plus half its 1 m height, well above the box, whose top is at 2.
  EXPECT_NEAR(mesh->bounds().max().y, 5.5f, 1e-4f);
  // The first and last vertices tell the shapes apart only because the builder keeps them in the
  // order they were added.
  EXPECT_EQ(mesh->vertices().front().color, Vertex::PackColor(Color::red()));
  EXPECT_EQ(mesh->vertices().back().color, Vertex::PackColor(Color::blue()));
  EXPECT_EQ(mesh->triangleCount(), 12 + 2);
}

TEST(MeshTest, OnlyMeshesWhoseTrianglesShareNormalAndColourAtEveryCornerHaveFlatFaces) {
  MeshBuilder boxes;
  boxes.AddBox(Matrix4x4::TRS({0, 1, 0}, {}, {2, 2, 2}), Color::red());
  boxes.AddBox(Matrix4x4::TRS({5, 1, 0}, Quaternion::Euler(0, 30, 0), {2, 2, 2}), Color::blue());
  // The box alone would be flat; one shape with smooth normals is enough to make the whole mesh
  // not flat.
  MeshBuilder withWheel;
  withWheel.AddBox(Matrix4x4::identity());
  withWheel.AddCylinder(Matrix4x4::Translate({0, 0, 2}), Color::black(), 6);  // rounded sides
  auto twoBoxes = boxes.Build("two boxes"), boxAndWheel = withWheel.Build("box and wheel");
  Mesh painted("painted triangle");
  std::vector<Vertex> corners(3);
  corners[0].position = {1, 0, 0};
  corners[1].position = {0, 1, 0};
  corners[2].color = Vertex::PackColor(Color::red());  // one corner of another colour
  // With the same normal at each corner, only the odd colour can make this triangle not flat.
  for (Vertex& v : corners) v.normal = {0, 0, 1};
  painted.SetGeometry(corners, {0, 1, 2});
  struct Case {
    const Mesh& mesh;
    bool flat;
  } cases[] = {{*PrimitiveMesh::Get(PrimitiveType::Cube), true},
               {*PrimitiveMesh::Get(PrimitiveType::Plane), true},
               {*twoBoxes, true},
               {*PrimitiveMesh::Get(PrimitiveType::Sphere), false},
               {*PrimitiveMesh::Get(PrimitiveType::Capsule), false},
               {*boxAndWheel, false},
               {painted, false}};
  for (const Case& c : cases) EXPECT_EQ(c.mesh.flatFaces(), c.flat) << c.mesh.name();
}

TEST(MeshTest, TextureSpreadIsTheThinnestOverItsTriangles) {
  EXPECT_NEAR(PrimitiveMesh::Get(PrimitiveType::Quad)->uvPerMetre(), 1.0f, 1e-4f);   // 1 m, coordinates 0 to 1
  EXPECT_NEAR(PrimitiveMesh::Get(PrimitiveType::Plane)->uvPerMetre(), 0.1f, 1e-4f);  // 10 m
  MeshBuilder both;
  both.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::identity());
  both.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::Scale({4, 4, 1}));
  // The quad stretched to 4 m spreads the same coordinates four times as thin, 1 / 4 = 0.25. The
  // smallest value wins, not the first or the average, which would be 1 or 0.625.
  EXPECT_NEAR(both.Build("small and large")->uvPerMetre(), 0.25f, 1e-4f);
}

TEST(MeshTest, SmallerOnScreenTakesCoarserStandInsDownTheChain) {
  for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    const Mesh& full = *PrimitiveMesh::Get(type);
    const Mesh *half = full.DetailFor(40), *six = full.DetailFor(10);
    EXPECT_EQ(full.DetailFor(200), &full) << full.name();
    EXPECT_LT(half->triangleCount(), full.triangleCount()) << full.name();
    EXPECT_LT(six->triangleCount(), half->triangleCount()) << full.name();
    EXPECT_EQ(half->DetailFor(40), half);
    // Fewer sides make a round shape narrower: a hexagon inside a circle 1 m across measures 0.87
    // m between its flats, a loss the tolerance still takes in.
    for (int axis = 0; axis < 3; ++axis)  // the same shape, only rounder or less round
      EXPECT_NEAR(six->bounds().size()[axis], full.bounds().size()[axis], 0.15f) << full.name();
  }
  EXPECT_FALSE(PrimitiveMesh::Get(PrimitiveType::Cube)->hasCoarser());

  auto fine = std::make_shared<Mesh>("statue"), rough = std::make_shared<Mesh>("statue block");
  EXPECT_THROW(fine->SetCoarser(rough, 0.0f), std::invalid_argument);
  // This link is what makes the next one a circle: fine already leads to rough, so rough may not
  // lead back to fine.
  fine->SetCoarser(rough, 30.0f);
  EXPECT_THROW(rough->SetCoarser(fine, 10.0f), std::invalid_argument);  // round in a circle
}

TEST(MeshTest, IndexPastTheVerticesIsRefusedWithTheMeshName) {
  Mesh mesh("broken wall");
  try {
    // Two vertices allow the indices 0 and 1, so 2 is the first one out of range.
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
  // An unknown name gives an empty optional, not an exception or a default shape.
  EXPECT_EQ(PrimitiveMesh::Parse("Teapot"), std::nullopt);
}

}  // namespace
}  // namespace gc::test
