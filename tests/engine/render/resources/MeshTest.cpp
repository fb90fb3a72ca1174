#include <gtest/gtest.h>

#include "engine/render/batching/FacingCull.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/resources/PrimitiveMesh.h"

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
      if (face.sqrMagnitude() < 1e-12f) continue;  // the poles of round shapes
      ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + cc.normal), 0.0f) << mesh.name() << " triangle " << i / 3;
    }
  }
}

// A block's buildings are found as boxes, with the sides they lack; faces that are not whole
// sides of one box (two buildings touching along an edge, a slanted roof) belong to none.
TEST(MeshTest, BlockOfBoxesFindsItsBoxesAndTheFacesInNone) {
  MeshBuilder builder;
  for (int i = 0; i < 12; ++i) builder.AddBox(Matrix4x4::TRS({i * 3.0f, 2, 0}, {}, {2, 4, 2}), Color::white(), {1, 1}, false);
  builder.AddBox(Matrix4x4::TRS({0, 2, 10}, {}, {2, 4, 2}), Color::white(), {1, 1}, true);  // with its floor
  // Two touching along an edge: one piece, not a box.
  builder.AddBox(Matrix4x4::TRS({0, 1, 20}, {}, {2, 2, 2}), Color::white(), {1, 1}, false);
  builder.AddBox(Matrix4x4::TRS({2, 3, 20}, {}, {2, 2, 2}), Color::white(), {1, 1}, false);
  builder.AddTriangle({0, 10, 0}, {1, 11, 0}, {0, 10, 1});
  auto block = builder.Build("block");
  ASSERT_EQ(block->boxes().size(), 13u);
  int floorless = 0;
  for (const Mesh::Box& box : block->boxes()) {
    EXPECT_TRUE(box.faceCount == 5 || box.faceCount == 6);
    floorless += !(box.sides & (1u << 3));  // -y
    for (uint32_t k = box.firstFace; k < box.firstFace + box.faceCount; ++k)
      EXPECT_EQ(block->boxFaces()[k].indexCount, 6);
  }
  EXPECT_EQ(floorless, 12);
  EXPECT_EQ(block->looseFaces().size(), 11u);  // the touching pair's ten and the slanted one
}

TEST(MeshTest, BlockOfBoxesIsGroupedByTheWayItsFacesTurn) {
  MeshBuilder builder;
  for (int i = 0; i < 20; ++i) builder.AddBox(Matrix4x4::TRS({i * 3.0f, 2, 0}, {}, {2, 4, 2}), Color::white(), {1, 1}, false);
  builder.AddTriangle({0, 10, 0}, {1, 11, 0}, {0, 10, 1});  // one slanted triangle
  auto block = builder.Build("block");
  const auto& groups = block->facingGroups();
  ASSERT_EQ(groups.size(), 6u);  // five sides (no bottoms) and the slanted one
  uint32_t next = 0;
  for (const Mesh::FacingGroup& g : groups) {
    EXPECT_EQ(g.firstIndex, next);
    next += g.indexCount;
    for (uint32_t i = g.firstIndex; i < g.firstIndex + g.indexCount; i += 3) {
      const auto& v = block->vertices();
      const auto& idx = block->indices();
      Vector3 p0 = v[idx[i]].position, p1 = v[idx[i + 1]].position, p2 = v[idx[i + 2]].position;
      if (g.normal.sqrMagnitude() > 0.0f) {
        EXPECT_GT(Vector3::Dot(Vector3::Cross(p1 - p0, p2 - p0).normalized(), g.normal), 0.999f);
      }
      for (Vector3 p : {p0, p1, p2}) EXPECT_TRUE(g.bounds.Contains(p));
    }
  }
  EXPECT_EQ(next, block->indices().size());
  EXPECT_EQ(block->triangleCount(), 20 * 10 + 1);
  // A lone cube is not worth splitting.
  EXPECT_TRUE(PrimitiveMesh::Get(PrimitiveType::Cube)->facingGroups().empty());
}

TEST(MeshTest, FacingGroupIsSkippedOnlyWhenTheViewSeesItsBackEverywhere) {
  // A wall facing +x, 2 m tall and 10 m long, at x = 5.
  Mesh::FacingGroup wall{Vector3::right(), Bounds::FromMinMax({5, 0, -5}, {5, 2, 5}), 0, 6};
  Matrix4x4 turned = Matrix4x4::TRS({}, Quaternion::Euler(0, 180, 0), {1, 1, 1});  // now faces -x, at x = -5
  Matrix4x4 squashed = Matrix4x4::TRS({}, {}, {0.5f, 3, 1});
  struct Case {
    const char* what;
    Matrix4x4 model;
    Viewpoint from;
    bool faces;
  } cases[] = {
      {"eye in front", {}, {{20, 1, 0}}, true},
      {"eye behind", {}, {{0, 1, 0}}, false},
      {"eye in the wall's plane", {}, {{5, 30, 0}}, true},
      {"turned round, eye behind", turned, {{20, 1, 0}}, false},
      {"turned round, eye in front", turned, {{-20, 1, 0}}, true},
      {"squashed, eye just in front", squashed, {{2.6f, 1, 0}}, true},
      {"squashed, eye just behind", squashed, {{2.4f, 1, 0}}, false},
      {"sun shining on it", {}, {{}, Vector3{-1, -1, 0}.normalized(), true}, true},
      {"sun behind it", {}, {{}, Vector3{1, -1, 0}.normalized(), true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CanFace(wall, c.model, c.model.inverse(), c.from), c.faces) << c.what;
  Mesh::FacingGroup slanted{Vector3::zero(), wall.bounds, 0, 6};
  EXPECT_TRUE(CanFace(slanted, {}, {}, {{0, 1, 0}}));
}

TEST(MeshTest, BuilderPlacesShapesWithTheirTransformAndColour) {
  MeshBuilder builder;
  builder.AddBox(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 4, 6}), Color::red());
  builder.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::Translate({0, 5, 0}), Color::blue());
  auto mesh = builder.Build("block");
  EXPECT_NEAR(mesh->bounds().max().x, 13.0f, 1e-4f);  // turned: the 6 m side runs along x
  EXPECT_NEAR(mesh->bounds().max().y, 5.5f, 1e-4f);
  EXPECT_EQ(mesh->vertices().front().color, Vertex::PackColor(Color::red()));
  EXPECT_EQ(mesh->vertices().back().color, Vertex::PackColor(Color::blue()));
  EXPECT_EQ(mesh->triangleCount(), 12 + 2);
}

TEST(MeshTest, OnlyMeshesWhoseTrianglesShareNormalAndColourAtEveryCornerHaveFlatFaces) {
  MeshBuilder boxes;
  boxes.AddBox(Matrix4x4::TRS({0, 1, 0}, {}, {2, 2, 2}), Color::red());
  boxes.AddBox(Matrix4x4::TRS({5, 1, 0}, Quaternion::Euler(0, 30, 0), {2, 2, 2}), Color::blue());
  MeshBuilder withWheel;
  withWheel.AddBox(Matrix4x4::identity());
  withWheel.AddCylinder(Matrix4x4::Translate({0, 0, 2}), Color::black(), 6);  // rounded sides
  auto twoBoxes = boxes.Build("two boxes"), boxAndWheel = withWheel.Build("box and wheel");
  Mesh painted("painted triangle");
  std::vector<Vertex> corners(3);
  corners[0].position = {1, 0, 0};
  corners[1].position = {0, 1, 0};
  corners[2].color = Vertex::PackColor(Color::red());  // one corner of another colour
  for (Vertex& v : corners) v.normal = {0, 0, 1};
  painted.SetGeometry(corners, {0, 1, 2});
  struct Case {
    const Mesh& mesh;
    bool flat;
  } cases[] = {{*PrimitiveMesh::Get(PrimitiveType::Cube), true},     {*PrimitiveMesh::Get(PrimitiveType::Plane), true},
               {*twoBoxes, true},                                    {*PrimitiveMesh::Get(PrimitiveType::Sphere), false},
               {*PrimitiveMesh::Get(PrimitiveType::Capsule), false}, {*boxAndWheel, false},
               {painted, false}};
  for (const Case& c : cases) EXPECT_EQ(c.mesh.flatFaces(), c.flat) << c.mesh.name();
}

TEST(MeshTest, TextureSpreadIsTheThinnestOverItsTriangles) {
  EXPECT_NEAR(PrimitiveMesh::Get(PrimitiveType::Quad)->uvPerMetre(), 1.0f, 1e-4f);   // 1 m, coordinates 0 to 1
  EXPECT_NEAR(PrimitiveMesh::Get(PrimitiveType::Plane)->uvPerMetre(), 0.1f, 1e-4f);  // 10 m
  MeshBuilder both;
  both.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::identity());
  both.AddMesh(*PrimitiveMesh::Get(PrimitiveType::Quad), Matrix4x4::Scale({4, 4, 1}));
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
    for (int axis = 0; axis < 3; ++axis)  // the same shape, only rounder or less round
      EXPECT_NEAR(six->bounds().size()[axis], full.bounds().size()[axis], 0.15f) << full.name();
  }
  EXPECT_FALSE(PrimitiveMesh::Get(PrimitiveType::Cube)->hasCoarser());

  auto fine = std::make_shared<Mesh>("statue"), rough = std::make_shared<Mesh>("statue block");
  EXPECT_THROW(fine->SetCoarser(rough, 0.0f), std::invalid_argument);
  fine->SetCoarser(rough, 30.0f);
  EXPECT_THROW(rough->SetCoarser(fine, 10.0f), std::invalid_argument);  // round in a circle
}

TEST(MeshTest, IndexPastTheVerticesIsRefusedWithTheMeshName) {
  Mesh mesh("broken wall");
  try {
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
