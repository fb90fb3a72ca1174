/*
 * Checks which cameras are drawn and in what order, given their depth, viewport, clear mode and
 * display. Small helpers build a camera from those settings and turn the chosen list into a string
 * of depths, which each test compares with the expected one.
 */
#include "engine/render/batching/CameraOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace gc {
namespace {

// The defaults give a full-screen camera that clears everything, so a bare At(0) hides any lower
// camera on its display.
RenderCamera At(float depth, Rect rect = {0, 0, 1, 1}, CameraClearFlags clear = CameraClearFlags::Skybox) {
  RenderCamera c;
  c.depth = depth;
  c.rect = rect;
  c.clearFlags = clear;
  return c;
}

// Depths are cut to whole numbers, so cameras in one case need different integer depths to be told
// apart.
std::string DepthsDrawn(const std::vector<RenderCamera>& cameras) {
  std::string drawn;
  for (const RenderCamera* c : CamerasToDraw(cameras, 1280, 720)) drawn += std::to_string(int(c->depth)) + " ";
  return drawn;
}

TEST(CameraOrderTest, CamerasAreDrawnInDepthOrderLeavingOutThoseClearedOverEntirely) {
  const Rect corner{0.7f, 0.7f, 0.3f, 0.3f};
  struct Case {
    const char* what;
    std::vector<RenderCamera> cameras;
    const char* drawn;
  };
  // Every case lists the higher camera first, so a result such as "0 1 " also proves the sorting.
  const Case cases[] = {
      {"a cut-scene camera left on under the gameplay one", {At(0), At(-1)}, "0 "},
      {"the same in a solid colour", {At(0, {0, 0, 1, 1}, CameraClearFlags::SolidColor), At(-1)}, "0 "},
      {"an overlay that clears only depth", {At(1, {0, 0, 1, 1}, CameraClearFlags::Depth), At(0)}, "0 1 "},
      {"an overlay that clears nothing", {At(1, {0, 0, 1, 1}, CameraClearFlags::Nothing), At(0)}, "0 1 "},
      {"a picture in the picture", {At(1, corner), At(0)}, "0 1 "},
      {"a full view over a picture in the picture", {At(2), At(1, corner)}, "2 "},
      {"a lower camera covering more than the higher one", {At(0, {0, 0, 0.5f, 1}), At(-1)}, "-1 0 "},
  };
  for (const Case& c : cases) EXPECT_EQ(DepthsDrawn(c.cameras), c.drawn) << c.what;
}

TEST(CameraOrderTest, OnlyTheFirstDisplaysCamerasAreDrawn) {
  std::vector<RenderCamera> cameras{At(0), At(1)};
  // On the same display the camera at depth 1 would cover the other and give "1 "; on another
  // display it must neither be drawn nor hide anything.
  cameras[1].targetDisplay = 1;
  EXPECT_EQ(DepthsDrawn(cameras), "0 ");
}

}  // namespace
}  // namespace gc
