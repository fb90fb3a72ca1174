/*
 * Checks the band of screen rows that shadows on the ground can touch, seen by a camera looking
 * down at boxes. The first test follows sunlight from points of the casters to the ground and
 * requires each sample to fall in the band. That alone would accept a band that is too large, so
 * the margin test also requires the tight band to leave out rows in front. The remaining test pins
 * the cases where the whole viewport must come back.
 */
#include "engine/render/shadows/ShadowRows.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/frame/RenderCamera.h"

namespace gc::test {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// A camera 10 m up, 30 m in front of a town of boxes on open ground, looking down at it.
RenderCamera TownCamera() {
  RenderCamera camera;
  camera.position = {0, 10, -30};
  camera.rotation = Quaternion::Euler(20, 0, 0);
  return camera;
}

bool Inside(const ScreenRows& inner, const ScreenRows& outer) {
  return inner.bottom >= outer.bottom && inner.top <= outer.top;
}

TEST(ShadowRowsTest, EveryPointOfEveryShadowOnTheGroundLiesInTheBand) {
  RenderCamera camera = TownCamera();
  Matrix4x4 viewProjection = camera.ViewProjection(kWidth, kHeight);
  Rect viewport = camera.PixelRect(kWidth, kHeight);
  // Each sun has a pitch above zero, which keeps sunlight.y negative; a level sun would make the
  // fall length below divide by zero.
  const Vector3 suns[] = {{50, 0, 0}, {50, 180, 0}, {30, 65, 0}, {15, -120, 0}, {80, 30, 0}};
  const Bounds towns[] = {Bounds{{0, 10, 20}, {15, 10, 10}}, Bounds{{-20, 3, 5}, {2, 3, 2}},
                          Bounds{{10, 25, 60}, {40, 25, 20}}};
  for (Vector3 euler : suns)
    for (const Bounds& town : towns) {
      Vector3 sunlight = Quaternion::Euler(euler) * Vector3::forward();
      ScreenRows band = ShadowRows(town, sunlight, 0.0f, 0.0f, viewProjection, viewport);
      // Each point of the casters' box throws its shadow somewhere along the sunlight down to the
      // ground; every point on the way shows in the band.
      Vector3 lo = town.min(), size = town.extents * 2.0f;
      for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
          for (int k = 0; k <= 4; ++k) {
            // Indices 0 to 4 step from one face of the box to the opposite one in quarters, so the
            // corners are among the 125 points.
            Vector3 p = lo + Vector3{size.x * i, size.y * j, size.z * k} / 4.0f;
            // Sunlight has length 1, so this is the distance to y = 0: at a pitch of 30 degrees
            // sunlight.y is -0.5 and a point 10 m up travels 20 m.
            float fall = p.y / -sunlight.y;
            for (float t : {0.0f, 0.5f, 1.0f}) {
              // A box without extents is a single point, so RowsOf gives the rows of that sample
              // alone.
              ScreenRows at = RowsOf(Bounds{p + sunlight * (fall * t), Vector3::zero()}, viewProjection, viewport);
              EXPECT_TRUE(Inside(at, band))
                  << "sun " << euler.y << " box at " << town.center.x << " point " << i << j << k << " rows "
                  << at.bottom << "-" << at.top << " band " << band.bottom << "-" << band.top;
            }
          }
    }
}

TEST(ShadowRowsTest, ALowSunOrCastersRoundTheEyeShadeEveryRow) {
  RenderCamera camera = TownCamera();
  Matrix4x4 viewProjection = camera.ViewProjection(kWidth, kHeight);
  Rect viewport = camera.PixelRect(kWidth, kHeight);
  ScreenRows whole = ScreenRows::Whole(viewport);
  Bounds town{{0, 10, 20}, {15, 10, 10}};
  // Without pitch the sunlight runs level and does not come down to the ground, so no end of the
  // shadow can limit the rows.
  ScreenRows level =
      ShadowRows(town, Quaternion::Euler(0, 30, 0) * Vector3::forward(), 0.0f, 0.0f, viewProjection, viewport);
  EXPECT_EQ(level.bottom, whole.bottom);
  EXPECT_EQ(level.top, whole.top);
  // The casters reach 20 m each way from the eye, so some of them lie behind the camera, where
  // projected corners cannot bound the rows.
  ScreenRows round = ShadowRows(Bounds{camera.position, {20, 20, 20}}, Quaternion::Euler(50, 0, 0) * Vector3::forward(),
                                0.0f, 0.0f, viewProjection, viewport);
  EXPECT_EQ(round.bottom, whole.bottom);
  EXPECT_EQ(round.top, whole.top);
}

TEST(ShadowRowsTest, AMarginWidensTheBand) {
  RenderCamera camera = TownCamera();
  Matrix4x4 viewProjection = camera.ViewProjection(kWidth, kHeight);
  Rect viewport = camera.PixelRect(kWidth, kHeight);
  Bounds town{{0, 10, 20}, {15, 10, 10}};
  Vector3 sunlight = Quaternion::Euler(50, 0, 0) * Vector3::forward();
  ScreenRows tight = ShadowRows(town, sunlight, 0.0f, 0.0f, viewProjection, viewport);
  ScreenRows wide = ShadowRows(town, sunlight, 0.0f, 2.0f, viewProjection, viewport);
  EXPECT_GT(tight.bottom, viewport.yMin() + 20.0f) << "the open ground in front is outside the band";
  EXPECT_LT(wide.bottom, tight.bottom);
  EXPECT_TRUE(Inside(tight, wide));
}

}  // namespace
}  // namespace gc::test
