/*
 * Draws a small scene, changes scene.quality, draws the same scene again and compares the two
 * frames, so that the first is the yardstick for the second. The pixels show what reaches the
 * window, while the renderer's stats show how the frame was made: the size the scene was drawn at
 * and the number of shadow draws.
 */
#include "tests/engine/render/RenderFixture.h"

namespace gc::test {
namespace {

class RenderQualityTest : public RenderFixture {
 protected:
  static int RedPixels(const Image& frame) {
    int red = 0;
    // Only the red channel is tested, so a white pixel would count as well: the scene must hold
    // nothing bright but the red box.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) red += At(frame, x, y).r > 0.5f ? 1 : 0;
    return red;
  }
  // Drawn items point at their material, so these have to outlive each Draw.
  Material red_, white_;
};

TEST_F(RenderQualityTest, AHalfScaleViewIsDrawnAtHalfTheSizeAndStillFillsTheWindow) {
  AddSun({0, 0, 0});
  red_.color = Color::red();
  Add(PrimitiveType::Cube, red_, Vector3::zero(), {3, 3, 3});
  int fullRed = RedPixels(Draw());
  EXPECT_EQ(renderer_->stats().sceneWidth, kWidth);

  scene.quality.resolutionScale = 0.5f;
  Image half = Draw();
  EXPECT_EQ(renderer_->stats().sceneWidth, kWidth / 2);
  EXPECT_EQ(renderer_->stats().sceneHeight, kHeight / 2);
  ASSERT_EQ(half.width(), kWidth);
  ASSERT_EQ(half.height(), kHeight);
  EXPECT_GT(Centre(half).r, 0.8f);
  EXPECT_EQ(At(half, 2, 2), Color::black());
  // The same box over the same share of the window, give or take its stretched edge.
  EXPECT_NEAR(RedPixels(half), fullRed, fullRed * 0.15);

  scene.quality.resolutionScale = 0.1f;  // below the least there is: drawn at the least
  Draw();
  EXPECT_EQ(renderer_->stats().sceneWidth, static_cast<int>(kWidth * RenderQuality::kMinResolutionScale));
}

TEST_F(RenderQualityTest, WithShadowsOffTheSunLightsTheGroundUnderABoxAndDrawsNoMap) {
  AddSun({90, 0, 0});
  scene.cameras[0].position = {0, 8, -8};
  scene.cameras[0].rotation = Quaternion::Euler(45, 0, 0);
  Add(PrimitiveType::Plane, white_, Vector3::zero(), {3, 1, 3});
  Add(PrimitiveType::Cube, white_, {0, 2, 0});
  auto brightnessAt = [&](const Image& frame, Vector3 world) {
    Vector3 s = scene.cameras[0].WorldToScreenPoint(world, kWidth, kHeight);
    return Brightness(At(frame, static_cast<int>(s.x), static_cast<int>(s.y)));
  };
  Image shadowed = Draw();
  EXPECT_GT(renderer_->stats().shadowDrawCalls, 0);
  // The sun shines straight down and the box spans x from -0.5 to 0.5, so the origin lies in its
  // shadow and x = 3 is well clear of it.
  EXPECT_LT(brightnessAt(shadowed, {0, 0, 0}), brightnessAt(shadowed, {3, 0, 0}) * 0.6f);

  scene.quality.shadows = false;
  Image plain = Draw();
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0);
  EXPECT_NEAR(brightnessAt(plain, {0, 0, 0}), brightnessAt(plain, {3, 0, 0}), 0.05f);
  EXPECT_GT(brightnessAt(plain, {3, 0, 0}), 0.5f);  // still lit by the sun
}

}  // namespace
}  // namespace gc::test
