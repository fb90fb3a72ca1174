#include <gtest/gtest.h>

#include <set>

#include "engine/render/batching/MeshShape.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/batching/OcclusionBuffer.h"
#include "engine/render/batching/SceneBatcher.h"
#include "tests/engine/render/RenderFixture.h"

namespace gc::test {
namespace {

// A camera at the origin looking along +Z at 160 x 90 pixels, and boxes placed in the world.
class OcclusionBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderCamera camera;
    buffer.Reset(camera.ViewProjection(160, 90), 160, 90);
    buffer.SetModel(Matrix4x4::identity());
  }
  // A box of this centre and size: whether it was hidden; it is added when it was not.
  bool Box(Vector3 centre, Vector3 size, bool occludes = true) {
    return buffer.TestAndAdd(centre - size * 0.5f, centre + size * 0.5f, Vector3::zero(), occludes);
  }
  OcclusionBuffer buffer;
};

TEST_F(OcclusionBufferTest, ABoxIsHiddenOnlyWhenNearerBoxesCoverAllOfIt) {
  ASSERT_FALSE(Box({0, 0, 10}, {4, 4, 2}));  // the first box: nothing before it
  struct Case {
    const char* what;
    Vector3 centre, size;
    bool hidden;
  } cases[] = {
      {"smaller and straight behind", {0, 0, 30}, {4, 4, 4}, true},
      {"behind but reaching past its edge", {8, 0, 30}, {4, 4, 4}, false},
      {"twice as wide but four times as far", {0, 0, 40}, {8, 8, 2}, true},
      {"nearer than it", {0, 0, 5}, {1, 1, 1}, false},
      {"behind it and far off to one side", {30, 0, 30}, {2, 2, 2}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Box(c.centre, c.size, false), c.hidden) << c.what;
}

TEST_F(OcclusionBufferTest, BoxesSideBySideTogetherHideWhatIsBehindTheirSeam) {
  // Two walls meeting at x = 0.1 (not on a cell's edge): the cells along the seam are each
  // covered in part by one and in part by the other.
  ASSERT_FALSE(Box({-1.95f, 0, 10}, {4.1f, 4, 1}));
  ASSERT_FALSE(Box({2.05f, 0, 10}, {3.9f, 4, 1}));
  EXPECT_TRUE(Box({0, 0, 20}, {3, 3, 1}, false));

  // With a gap between them, what is behind the gap shows.
  SetUp();
  ASSERT_FALSE(Box({-2.1f, 0, 10}, {4, 4, 1}));
  ASSERT_FALSE(Box({2.1f, 0, 10}, {4, 4, 1}));
  EXPECT_FALSE(Box({0, 0, 20}, {3, 3, 1}, false));
}

TEST_F(OcclusionBufferTest, WhatCannotBeSeenWholeNeitherHidesNorIsHidden) {
  // Reaching behind the eye, holding the eye, and one that may not occlude (seen through a
  // missing side): none of them covers the small box behind.
  EXPECT_FALSE(Box({0, 0, 0}, {6, 6, 20}));
  EXPECT_FALSE(Box({0, 0, 0.5f}, {3, 3, 3}));
  EXPECT_FALSE(Box({0, 0, 10}, {6, 6, 1}, false));
  EXPECT_FALSE(Box({0, 0, 30}, {1, 1, 1}));
}

// Along a slanted edge the outline's span changes from one pixel row to the next. Small boxes
// behind a tilted wall, at many places along its edge: none that shows a pixel past the wall is
// counted hidden.
TEST_F(OcclusionBufferTest, NothingShowingPastATiltedWallIsHidden) {
  RenderCamera camera;
  Matrix4x4 viewProjection = camera.ViewProjection(160, 90);
  Matrix4x4 tilt = Matrix4x4::TRS({0, 0, 10}, Quaternion::Euler(0, 0, 27), Vector3::one());
  auto onScreen = [&](Vector3 world) {
    Vector3 ndc = viewProjection.MultiplyPoint(world);
    return Vector2{(ndc.x * 0.5f + 0.5f) * 160, (ndc.y * 0.5f + 0.5f) * 90};
  };
  // The wall's face towards the eye (the eye sees no other), on screen.
  Vector2 wall[4];
  const Vector2 corners[4] = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
  for (int k = 0; k < 4; ++k) wall[k] = onScreen(tilt.MultiplyPoint3x4({corners[k].x, corners[k].y, -0.5f}));
  auto inWall = [&](Vector2 p) {
    for (int k = 0; k < 4; ++k) {
      Vector2 a = wall[k], b = wall[(k + 1) % 4];
      if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
  };
  int hidden = 0, showing = 0;
  for (float x = -5; x <= 5; x += 0.13f)
    for (float y = -5; y <= 5; y += 0.17f) {
      buffer.Reset(viewProjection, 160, 90);
      buffer.SetModel(tilt);
      ASSERT_FALSE(
          buffer.TestAndAdd({-3, -3, -0.5f}, {3, 3, 0.5f}, tilt.inverse().MultiplyPoint3x4(Vector3::zero()), true));
      buffer.SetModel(Matrix4x4::identity());
      Vector3 lo{x * 2.0f - 0.12f, y * 2.0f - 0.12f, 20}, hi{x * 2.0f + 0.12f, y * 2.0f + 0.12f, 20.3f};
      // The pixels whose centres the small box's front (what the eye sees of it, nearly) covers.
      Vector2 a = onScreen(lo), b = onScreen({hi.x, hi.y, lo.z});
      bool showsPastTheWall = false;
      for (int px = static_cast<int>(a.x) - 1; px <= static_cast<int>(b.x) + 1; ++px)
        for (int py = static_cast<int>(a.y) - 1; py <= static_cast<int>(b.y) + 1; ++py) {
          Vector2 centre{px + 0.5f, py + 0.5f};
          if (centre.x >= a.x && centre.x <= b.x && centre.y >= a.y && centre.y <= b.y && !inWall(centre))
            showsPastTheWall = true;
        }
      bool counted = buffer.TestAndAdd(lo, hi, Vector3::zero(), false);
      if (showsPastTheWall) {
        ++showing;
        EXPECT_FALSE(counted) << "box at " << x * 2 << ", " << y * 2;
      }
      hidden += counted;
    }
  EXPECT_GT(hidden, 100);  // most of those wholly behind it are found hidden
  EXPECT_GT(showing, 100);
}

// A block of buildings seen by a camera looking along +Z from z = -20, 2 m above the street.
class HiddenBoxCullingTest : public ::testing::Test {
 protected:
  void Build(bool mirrored = false) {
    MeshBuilder builder;
    builder.AddBox(Matrix4x4::TRS({0, 10, 0}, {}, {12, 20, 4}), Color::white(), {1, 1}, false);  // a near wall
    builder.AddBox(Matrix4x4::TRS({0, 5, 20}, {}, {4, 10, 4}), Color::white(), {1, 1}, false);   // behind it
    builder.AddBox(Matrix4x4::TRS({30, 5, 20}, {}, {4, 10, 4}), Color::white(), {1, 1}, false);  // off to one side
    for (int i = 0; i < 10; ++i)  // a row far behind, for a mesh big enough to split into groups
      builder.AddBox(Matrix4x4::TRS({i * 3.0f - 15, 2, 200}, {}, {2, 4, 2}), Color::white(), {1, 1}, false);
    block = builder.Build("block");
    items = {{block.get(), &plain, mirrored ? Matrix4x4::Scale({-1, 1, 1}) : Matrix4x4::identity()}};
  }
  ViewBatches Draw(bool useOcclusionCulling = true) {
    RenderCamera camera;
    camera.position = {0, 2, -20};
    camera.useOcclusionCulling = useOcclusionCulling;
    ViewBatches out;
    batcher.BeginFrame(items);
    batcher.Build(SceneBatcher::CameraView(camera, 320, 180), {}, out);
    return out;
  }
  // The boxes (by their centre's z, in hundreds of metres for the far row) whose faces are drawn.
  std::set<int> DrawnBoxes(const ViewBatches& view) const {
    std::set<int> z;
    const RenderBatch& b = view.opaque.at(0);
    for (uint32_t k = 0; k < b.visibleIndexCount; ++k) {
      Vector3 p = block->vertices()[view.visibleIndices[static_cast<size_t>(b.firstVisibleIndex) + k]].position;
      z.insert(p.z > 100 ? 200 : p.z > 10 ? 20 : 0);
    }
    return z;
  }

  std::shared_ptr<Mesh> block;
  std::vector<DrawItem> items;
  SceneBatcher batcher;
  Material plain;
};

TEST_F(HiddenBoxCullingTest, FacesOfBoxesBehindNearerOnesAreNotSent) {
  Build();
  ASSERT_EQ(MeshShape::Of(*block).boxes.size(), 13u);
  ViewBatches view = Draw();
  ASSERT_GE(view.opaque.at(0).firstVisibleIndex, 0);
  // The wall hides the box behind it and the far row; the box off to the side still shows.
  std::set<int> drawn = DrawnBoxes(view);
  EXPECT_TRUE(drawn.count(0));
  EXPECT_TRUE(drawn.count(20));
  EXPECT_FALSE(drawn.count(200));
  // Of the wall, only the faces turned to the eye: the eye is past its front alone.
  int wallIndices = 0;
  const RenderBatch& b = view.opaque.at(0);
  for (uint32_t k = 0; k < b.visibleIndexCount; ++k)
    wallIndices += block->vertices()[view.visibleIndices[static_cast<size_t>(b.firstVisibleIndex) + k]].position.z < 10;
  EXPECT_EQ(wallIndices, 6);
  EXPECT_EQ(view.triangles, static_cast<int>(b.visibleIndexCount / 3));

  // A camera told not to cull draws the whole mesh.
  EXPECT_EQ(Draw(false).opaque.at(0).firstVisibleIndex, -1);
}

TEST_F(HiddenBoxCullingTest, AViewWhereFewBoxesAreHiddenRestsFromTestingForAWhile) {
  Build();
  // Straight down from high above, no box stands before another: the test is not worth its cost.
  RenderCamera above;
  above.position = {0, 300, -20};
  above.rotation = Quaternion::Euler(90, 0, 0);
  ViewBatches out;
  batcher.BeginFrame(items);
  batcher.Build(SceneBatcher::CameraView(above, 320, 180), {}, out);
  // The next views still send each box's faces turned to the eye, but test none: from the street
  // the far row behind the wall is sent too, until testing starts again.
  int untested = 0;
  while (DrawnBoxes(Draw()).count(200) && untested < 100) ++untested;
  EXPECT_EQ(untested, 15);
}

// A mirroring placement is drawn with its winding turned round, so the same faces show as
// unmirrored: the eye's side of each box, and behind the wall nothing.
TEST_F(HiddenBoxCullingTest, AMirroredBlockIsCulledLikeAPlainOne) {
  Build(true);
  ViewBatches view = Draw();
  const RenderBatch& b = view.opaque.at(0);
  ASSERT_GE(b.firstVisibleIndex, 0);
  EXPECT_TRUE(b.mirrored());
  std::set<int> wallSides;
  for (uint32_t k = 0; k < b.visibleIndexCount; ++k) {
    const Vertex& v = block->vertices()[view.visibleIndices[static_cast<size_t>(b.firstVisibleIndex) + k]];
    if (v.position.z > 10) continue;
    wallSides.insert(v.normal.x > 0.5f    ? 0
                     : v.normal.x < -0.5f ? 1
                     : v.normal.y > 0.5f  ? 2
                     : v.normal.z > 0.5f  ? 4
                                          : 5);
  }
  EXPECT_EQ(wallSides, (std::set<int>{5}));  // its front alone
  EXPECT_FALSE(DrawnBoxes(view).count(200));
}

class OcclusionPixelTest : public RenderFixture {};

// Culling leaves every pixel as it was: a town of boxes of many sizes, seen from the street,
// from above and aslant, placed plainly or mirrored.
TEST_F(OcclusionPixelTest, FramesAreTheSameWithAndWithoutCulling) {
  AddSun({50, 30, 0});
  MeshBuilder builder;
  uint32_t dice = 7;
  auto next = [&] {
    dice = dice * 1664525u + 1013904223u;
    return static_cast<float>(dice >> 8) / static_cast<float>(1u << 24);
  };
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      Vector3 size{2 + 4 * next(), 2 + 14 * next(), 2 + 4 * next()};
      Vector3 at{col * 7.0f - 25 + 2 * next(), size.y / 2, row * 7.0f + 2 * next()};
      builder.AddBox(Matrix4x4::TRS(at, {}, size), Color::white(), {1, 1}, false);
    }
  std::shared_ptr<Mesh> block = builder.Build("town");
  Material paint;
  paint.color = {0.8f, 0.6f, 0.5f, 1};
  struct View {
    Vector3 eye, euler;
    bool mirrored;
  } views[] = {{{0, 1.5f, -12}, {0, 0, 0}, false},   {{-3, 1.5f, -10}, {0, 25, 0}, false},
               {{-20, 25, -25}, {40, 35, 0}, false}, {{30, 12, -8}, {15, -40, 0}, false},
               {{5, 4, 20}, {5, 200, 0}, false},     {{0, 1.5f, -12}, {0, 10, 0}, true}};
  int culledViews = 0;
  for (const View& v : views) {
    scene.items.clear();
    DrawItem item;
    item.mesh = block.get();
    item.material = &paint;
    item.localToWorld = v.mirrored ? Matrix4x4::Scale({-1, 1, 1}) : Matrix4x4::identity();
    scene.items.push_back(item);
    scene.cameras[0].position = v.eye;
    scene.cameras[0].rotation = Quaternion::Euler(v.euler);
    scene.cameras[0].useOcclusionCulling = false;
    Image whole = Draw();
    int allTriangles = renderer_->stats().triangles;
    scene.cameras[0].useOcclusionCulling = true;
    Image culled = Draw();
    EXPECT_EQ(culled.pixels(), whole.pixels()) << "from " << v.eye.x << " " << v.eye.y << " " << v.eye.z;
    culledViews += renderer_->stats().triangles < allTriangles * 3 / 4;
  }
  EXPECT_GE(culledViews, 3);  // the street views leave most boxes out
}

}  // namespace
}  // namespace gc::test
