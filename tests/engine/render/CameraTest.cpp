#include "engine/render/RenderCamera.h"

#include <gtest/gtest.h>

#include "engine/render/ShadowFit.h"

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
  Matrix4x4 light = ShadowFit::Compute(camera, 16.0f / 9.0f, sun, 60.0f, 2048);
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

}  // namespace
}  // namespace gc::test
