#include "engine/render/gl/RasterProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/render/context/GraphicsContext.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderWorld.h"

namespace gc::test {
namespace {

class RasterProfileTest : public RenderWorld {};

// How many pixels of the two pictures differ by more than `tolerance` (of 255) in some channel.
int PixelsApart(const Image& a, const Image& b, int tolerance) {
  int apart = 0;
  for (size_t i = 0; i + 3 < a.pixels().size(); i += 4) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a.pixels()[i + c]) - int(b.pixels()[i + c])));
    apart += most > tolerance;
  }
  return apart;
}

// The software rasteriser's split draws only save it work: the GPU's one instanced draw per
// batch shows the same street, with the city's blocks, their shadows, the fog, the water and
// the explosion.
TEST_F(RasterProfileTest, SoftwareAndGpuProfilesDrawTheSameStreet) {
  constexpr int kW = 480, kH = 270;
  Screen::SetSize(kW, kH);
  ASSERT_TRUE(SceneManager::LoadSceneNow("Sandbox"));
  Frames(10);
  RenderScene scene = RenderService::Of(world()).lastScene();
  auto context = GraphicsContext::CreateOffscreen(kW, kH);
  GLRenderer software(*context, RasterProfile::Software());
  GLRenderer gpu(*context, RasterProfile::Gpu());
  // Twice each: the second frame draws the still casters' shadow from the kept map.
  Image pictures[2][2];
  for (int frame = 0; frame < 2; ++frame) {
    software.Render(scene);
    pictures[0][frame] = software.ReadPixels();
    gpu.Render(scene);
    pictures[1][frame] = gpu.ReadPixels();
  }
  EXPECT_TRUE(software.profile().software());
  EXPECT_FALSE(gpu.profile().software());
  // The street shows plenty: not one colour cleared over the frame.
  std::set<uint32_t> colours;
  const auto& px = pictures[1][1].pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4) colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
  EXPECT_GT(colours.size(), 500u);
  EXPECT_GT(gpu.stats().shadowDrawCalls, 0);
  EXPECT_GT(gpu.stats().particles, 0);
  // The software profile split some draws and left out the faces of hidden boxes; the GPU drew
  // each batch once, whole.
  EXPECT_GT(software.stats().drawCalls, gpu.stats().drawCalls);
  EXPECT_LT(software.stats().triangles, gpu.stats().triangles);
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_LE(PixelsApart(pictures[0][frame], pictures[1][frame], 3), kW * kH / 500) << "frame " << frame;
    EXPECT_EQ(PixelsApart(pictures[0][frame], pictures[1][frame], 40), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace gc::test
