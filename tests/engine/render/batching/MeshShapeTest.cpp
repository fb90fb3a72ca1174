#include "engine/render/batching/MeshShape.h"

#include <gtest/gtest.h>

#include "engine/render/batching/FacingCull.h"
#include "engine/render/batching/MeshShapeCache.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/resources/PrimitiveMesh.h"

namespace gc::test {
namespace {

std::shared_ptr<Mesh> Row(int boxes) {
  MeshBuilder builder;
  for (int i = 0; i < boxes; ++i)
    builder.AddBox(Matrix4x4::TRS({i * 3.0f, 2, 0}, {}, {2, 4, 2}), Color::white(), {1, 1}, false);
  return builder.Build("row");
}

// A block's buildings are found as boxes, with the sides they lack; faces that are not whole
// sides of one box (two buildings touching along an edge, a slanted roof) belong to none.
TEST(MeshShapeTest, BlockOfBoxesFindsItsBoxesAndTheFacesInNone) {
  MeshBuilder builder;
  for (int i = 0; i < 12; ++i)
    builder.AddBox(Matrix4x4::TRS({i * 3.0f, 2, 0}, {}, {2, 4, 2}), Color::white(), {1, 1}, false);
  builder.AddBox(Matrix4x4::TRS({0, 2, 10}, {}, {2, 4, 2}), Color::white(), {1, 1}, true);  // with its floor
  // Two touching along an edge: one piece, not a box.
  builder.AddBox(Matrix4x4::TRS({0, 1, 20}, {}, {2, 2, 2}), Color::white(), {1, 1}, false);
  builder.AddBox(Matrix4x4::TRS({2, 3, 20}, {}, {2, 2, 2}), Color::white(), {1, 1}, false);
  builder.AddTriangle({0, 10, 0}, {1, 11, 0}, {0, 10, 1});
  auto block = builder.Build("block");
  MeshShape shape = MeshShape::Of(*block);
  ASSERT_EQ(shape.boxes.size(), 13u);
  int floorless = 0;
  for (const MeshShape::Box& box : shape.boxes) {
    EXPECT_TRUE(box.faceCount == 5 || box.faceCount == 6);
    floorless += !(box.sides & (1u << 3));  // -y
    for (uint32_t k = box.firstFace; k < box.firstFace + box.faceCount; ++k) EXPECT_EQ(shape.boxFaces[k].indexCount, 6);
  }
  EXPECT_EQ(floorless, 12);
  EXPECT_EQ(shape.looseFaces.size(), 11u);  // the touching pair's ten and the slanted one
}

TEST(MeshShapeTest, BlockOfBoxesIsGroupedByTheWayItsFacesTurn) {
  MeshBuilder builder;
  for (int i = 0; i < 20; ++i)
    builder.AddBox(Matrix4x4::TRS({i * 3.0f, 2, 0}, {}, {2, 4, 2}), Color::white(), {1, 1}, false);
  builder.AddTriangle({0, 10, 0}, {1, 11, 0}, {0, 10, 1});  // one slanted triangle
  auto block = builder.Build("block");
  MeshShape shape = MeshShape::Of(*block);
  const auto& groups = shape.facingGroups;
  ASSERT_EQ(groups.size(), 6u);  // five sides (no bottoms) and the slanted one
  uint32_t next = 0;
  for (const MeshShape::FacingGroup& g : groups) {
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
  EXPECT_FALSE(PrimitiveMesh::Get(PrimitiveType::Cube)->facingOrdered());
  EXPECT_TRUE(MeshShape::Of(*PrimitiveMesh::Get(PrimitiveType::Cube)).empty());
}

TEST(MeshShapeTest, FacingGroupIsSkippedOnlyWhenTheViewSeesItsBackEverywhere) {
  // A wall facing +x, 2 m tall and 10 m long, at x = 5.
  MeshShape::FacingGroup wall{Vector3::right(), Bounds::FromMinMax({5, 0, -5}, {5, 2, 5}), 0, 6};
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
  MeshShape::FacingGroup slanted{Vector3::zero(), wall.bounds, 0, 6};
  EXPECT_TRUE(CanFace(slanted, {}, {}, {{0, 1, 0}}));
}

// The cache hands out the shape of the mesh as it is now: new geometry is a new version, and a
// mesh that is gone leaves nothing behind.
TEST(MeshShapeTest, CacheFollowsTheMeshVersionAndForgetsReleasedMeshes) {
  MeshShapeCache cache;
  std::shared_ptr<Mesh> row = Row(12);
  EXPECT_EQ(cache.Get(*row).boxes.size(), 12u);
  std::shared_ptr<Mesh> longer = Row(20);
  row->SetGeometry(longer->vertices(), longer->indices());
  EXPECT_EQ(cache.Get(*row).boxes.size(), 20u);
  EXPECT_TRUE(cache.Get(*PrimitiveMesh::Get(PrimitiveType::Cube)).empty());
  EXPECT_EQ(cache.size(), 1u);  // nothing kept for a mesh that is not in facing order
  cache.Forget({row->id()});
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace gc::test
