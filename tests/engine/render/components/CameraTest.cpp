#include "engine/render/frame/RenderCamera.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/shadows/ShadowFit.h"

namespace gc::test {
namespace {

TEST(CameraTest, ScreenPointsAndRaysAgree) {
  RenderCamera camera;
  camera.position = {3, 2, -10};
  camera.rotation = Quaternion::Euler(10, 20, 0);
  camera.rect = {0.25f, 0, 0.75f, 1};
  for (Vector3 world : {Vector3{3, 2, 5}, Vector3{6, -1, 8}, Vector3{0, 4, 20}}) {
    Vector3 screen = camera.WorldToScreenPoint(world, 800, 600);
    Ray ray = camera.ScreenPointToRay(screen, 800, 600);
    Vector3 toWorld = world - ray.origin;
    EXPECT_NEAR(Vector3::Angle(ray.direction, toWorld), 0.0f, 0.05f);
    EXPECT_NEAR(screen.z, Vector3::Dot(world - camera.position, camera.rotation * Vector3::forward()), 1e-3f);
  }
  // The middle of the view lies on the camera's forward axis, in the middle of its viewport.
  Vector3 ahead = camera.WorldToScreenPoint(camera.position + camera.rotation * Vector3::forward() * 7.0f, 800, 600);
  EXPECT_NEAR(ahead.x, 200 + 300, 0.5f);
  EXPECT_NEAR(ahead.y, 300, 0.5f);
  EXPECT_NEAR(ahead.z, 7.0f, 1e-3f);
}

TEST(CameraTest, ShadowAreaCoversWhatTheCameraSeesUpToTheShadowDistance) {
  RenderCamera camera;
  camera.position = {100, 20, -40};
  camera.rotation = Quaternion::Euler(25, 70, 0);
  Quaternion sun = Quaternion::Euler(50, -30, 0);
  Matrix4x4 light = ShadowFit::Compute(camera, 16.0f / 9.0f, sun, 60.0f, 2048).viewProjection;
  Vector3 forward = camera.rotation * Vector3::forward();
  for (float d : {1.0f, 30.0f, 55.0f}) {
    Vector3 inView = light.MultiplyPoint(camera.position + forward * d);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LT(std::fabs(inView[axis]), 1.0f) << d;
  }
  // Casters up the sun's way from the view are still inside.
  Vector3 caster = light.MultiplyPoint(camera.position + forward * 30.0f - (sun * Vector3::forward()) * 100.0f);
  EXPECT_GT(caster.z, -1.0f);
  // Beyond the shadow distance the map does not reach.
  Vector3 beyond = light.MultiplyPoint(camera.position + forward * 200.0f);
  EXPECT_GT(std::max({std::fabs(beyond.x), std::fabs(beyond.y), std::fabs(beyond.z)}), 1.0f);
}

TEST(CameraTest, ShadowAreaShrinksToTheReceiversWithTexelsOfTheSameSize) {
  RenderCamera camera;
  camera.position = {0, 165, -185};
  camera.rotation = Quaternion::Euler(33, 0, 0);
  camera.fieldOfView = 64;
  camera.farClipPlane = 1400;
  Quaternion sun = Quaternion::Euler(40, 65, 0);
  const float aspect = 16.0f / 9.0f, distance = 450.0f;
  // A street of buildings on the ground the camera looks down at.
  Bounds street = Bounds::FromMinMax({-60, 0, 40}, {60, 45, 160});
  ShadowFit::Area whole = ShadowFit::Compute(camera, aspect, sun, distance, 2048);
  ShadowFit::Area fitted = ShadowFit::Compute(camera, aspect, sun, distance, 2048, &street);
  EXPECT_LE(whole.resolution, 2048);
  EXPECT_LT(fitted.resolution, whole.resolution / 2);
  EXPECT_EQ(fitted.resolution % ShadowFit::kResolutionStep, 0);
  // One texel spans as much ground as before: the map is smaller, not coarser.
  Vector3 ground{0, 0, 100};
  Vector3 a = fitted.viewProjection.MultiplyPoint(ground);
  Vector3 b = fitted.viewProjection.MultiplyPoint(ground + sun * Vector3::right() * 10.0f);
  float texel = ShadowFit::TexelSize(camera, aspect, distance, 2048);
  EXPECT_NEAR(std::fabs(b.x - a.x) * 0.5f * fitted.resolution * texel, 10.0f, 0.01f);
  // Every corner of the street is on the map, and so is the top of a tower 300 m up the sun's way.
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{i & 1 ? street.max().x : street.min().x, i & 2 ? street.max().y : street.min().y,
                   i & 4 ? street.max().z : street.min().z};
    Vector3 onMap = fitted.viewProjection.MultiplyPoint(corner);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LT(std::fabs(onMap[axis]), 1.0f) << i;
  }
  Vector3 tower = fitted.viewProjection.MultiplyPoint(street.center - (sun * Vector3::forward()) * 300.0f);
  EXPECT_GT(tower.z, -1.0f);
}

// A camera walking down the street changes the sun's view only every few metres, and the map
// covers the street from every place on the way.
TEST(CameraTest, ShadowAreaHoldsStillOverSmallCameraMoves) {
  RenderCamera camera;
  camera.rotation = Quaternion::Euler(33, 0, 0);
  camera.fieldOfView = 64;
  camera.farClipPlane = 1400;
  Quaternion sun = Quaternion::Euler(40, 65, 0);
  Bounds street = Bounds::FromMinMax({-60, 0, 40}, {60, 45, 160});
  int changes = 0;
  Matrix4x4 last;
  for (int i = 0; i < 40; ++i) {
    camera.position = {i * 0.25f, 165, -185 + i * 0.1f};
    ShadowFit::Area area = ShadowFit::Compute(camera, 16.0f / 9.0f, sun, 450.0f, 2048, &street);
    if (i > 0 && std::memcmp(area.viewProjection.m, last.m, sizeof last.m) != 0) ++changes;
    last = area.viewProjection;
    for (int c = 0; c < 8; ++c) {
      Vector3 corner{c & 1 ? street.max().x : street.min().x, c & 2 ? street.max().y : street.min().y,
                     c & 4 ? street.max().z : street.min().z};
      Vector3 onMap = area.viewProjection.MultiplyPoint(corner);
      for (int axis = 0; axis < 3; ++axis) ASSERT_LT(std::fabs(onMap[axis]), 1.0f) << i << " " << c;
    }
  }
  EXPECT_GE(changes, 1);  // ten metres is far enough to move it
  EXPECT_LE(changes, 4);
}

}  // namespace
}  // namespace gc::test
