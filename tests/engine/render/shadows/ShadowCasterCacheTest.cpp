#include <gtest/gtest.h>

#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/shadows/ShadowCasterCache.h"

namespace gc::test {
namespace {

// The casters of one frame: a cube at each of the given x positions.
ViewBatches Casters(std::initializer_list<float> xs) {
  ViewBatches v;
  const Mesh* cube = PrimitiveMesh::Get(PrimitiveType::Cube).get();
  RenderBatch& batch = v.opaque.emplace_back();
  batch.mesh = cube;
  batch.instanceCount = static_cast<uint32_t>(xs.size());
  for (float x : xs) {
    InstanceData& d = v.instances.emplace_back();
    Matrix4x4 m = Matrix4x4::Translate({x, 0, 0});
    std::copy(m.m, m.m + 16, d.model);
  }
  return v;
}

TEST(ShadowCasterCacheTest, StillCastersSettleIntoTheirOwnMapAndLeaveItWhenTheyMove) {
  ShadowCasterCache cache;
  ViewBatches still, moving;
  const Matrix4x4 sunView = Matrix4x4::Scale({0.01f, 0.01f, 0.01f});
  const ShadowTexelRect whole = ShadowTexelRect::Whole(512);
  auto frame = [&](std::initializer_list<float> xs, const Matrix4x4& view) {
    return cache.Split(view, 512, Casters(xs), still, moving);
  };
  // The first frame draws the still map (empty: nothing has been seen standing still yet).
  EXPECT_EQ(frame({0, 100}, sunView), whole);
  EXPECT_EQ(still.instances.size(), 0u);
  EXPECT_EQ(moving.instances.size(), 2u);
  // The car at 100 drives on; the building at 0 waits its turn to settle.
  int frames = 1;
  while (frame({0, 100.0f + frames}, sunView).empty()) {
    ++frames;
    ASSERT_LE(frames, ShadowCasterCache::kSettleFrames);
    EXPECT_EQ(moving.instances.size(), 2u);
  }
  EXPECT_EQ(frames, ShadowCasterCache::kSettleFrames);
  EXPECT_EQ(frame({0, 300}, sunView), ShadowTexelRect{}) << "settled the frame before";
  ASSERT_EQ(still.instances.size(), 1u);
  EXPECT_EQ(still.instances[0].model[12], 0.0f);
  ASSERT_EQ(moving.instances.size(), 1u);
  // From now on only the car is drawn again.
  EXPECT_TRUE(frame({0, 200}, sunView).empty());
  EXPECT_EQ(moving.instances.size(), 1u);
  EXPECT_EQ(still.instances.size(), 1u);
  // The building moves: the still map is drawn again without it, only where it stood.
  InstanceData where = Casters({0}).instances[0];
  EXPECT_EQ(frame({5, 201}, sunView),
            ShadowTexelRect::Covered(*PrimitiveMesh::Get(PrimitiveType::Cube), where, sunView, 512));
  EXPECT_EQ(still.instances.size(), 0u);
  EXPECT_EQ(moving.instances.size(), 2u);
  // All of it when the sun's view moves.
  EXPECT_TRUE(frame({5, 202}, sunView).empty());
  EXPECT_EQ(frame({5, 203}, Matrix4x4::Scale({0.02f, 0.01f, 0.01f})), whole);
  EXPECT_EQ(still.instances.size(), 1u);  // the building stood still since the last frame
  EXPECT_EQ(still.opaque.size(), 1u);
  EXPECT_EQ(still.opaque[0].instanceCount, 1u);
}

TEST(ShadowCasterCacheTest, AViewThatMovesForgetsTheStillMap) {
  ShadowCasterCache cache;
  ViewBatches still, moving;
  Matrix4x4 view = Matrix4x4::Scale({0.01f, 0.01f, 0.01f}), turned = Matrix4x4::Scale({0.02f, 0.01f, 0.01f});
  EXPECT_FALSE(cache.Holds(view, 512));  // nothing before it
  EXPECT_TRUE(cache.Holds(view, 512));
  for (int i = 0; i <= ShadowCasterCache::kSettleFrames; ++i) cache.Split(view, 512, Casters({0}), still, moving);
  EXPECT_TRUE(cache.Split(view, 512, Casters({0}), still, moving).empty());  // settled
  EXPECT_FALSE(cache.Holds(turned, 512));
  EXPECT_FALSE(cache.Holds(view, 512));  // back, but the map was forgotten
  EXPECT_TRUE(cache.Holds(view, 512));
  EXPECT_EQ(cache.Split(view, 512, Casters({0}), still, moving), ShadowTexelRect::Whole(512));
  EXPECT_FALSE(cache.Holds(view, 1024));
}

}  // namespace
}  // namespace gc::test
