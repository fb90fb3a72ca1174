/*
 * Fits an orthographic sun view around the part of the camera's view that receives shadows. Sphere
 * turns that slice into a centre and radius, from which Compute builds the matrix and TexelSize
 * the matching texel size. Both must be given the same camera, aspect, distance and map size to
 * agree, and the map size must be above zero.
 */
#include "engine/render/ShadowFit.h"

#include <cmath>

namespace gc {

void ShadowFit::Sphere(const RenderCamera& camera, float aspect, float distance, Vector3& center, float& radius) {
  float zNear = camera.nearClipPlane;
  // The 0.01 keeps the slice from collapsing or inverting when the shadow distance is nearer than
  // the near plane.
  float zFar = std::max(zNear + 0.01f, std::min(camera.farClipPlane, distance));
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 (binary 101) is far, right and bottom.
    float z = (i & 4) ? zFar : zNear;
    float halfHeight = camera.orthographic ? camera.orthographicSize
                                           : z * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * aspect;
    corners[i] = {(i & 1) ? halfWidth : -halfWidth, (i & 2) ? halfHeight : -halfHeight, z};
  }
  Vector3 mid;
  for (const Vector3& c : corners) mid += c / 8.0f;
  float r = 0.0f;
  for (const Vector3& c : corners) r = std::max(r, Vector3::Distance(c, mid));
  // A radius in whole metres keeps the texel size fixed while the view turns.
  radius = std::ceil(r);
  center = camera.position + camera.rotation * mid;
}

float ShadowFit::TexelSize(const RenderCamera& camera, float aspect, float distance, int mapSize) {
  Vector3 center;
  float radius = 0.0f;
  Sphere(camera, aspect, distance, center, radius);
  // A radius of 24 on a 1024 map gives 48 / 1024 = 0.046875.
  return radius * 2.0f / static_cast<float>(mapSize);
}

Matrix4x4 ShadowFit::Compute(const RenderCamera& camera, float aspect, Quaternion sunRotation, float distance,
                             int mapSize) {
  Vector3 center;
  float radius = 0.0f;
  Sphere(camera, aspect, distance, center, radius);
  float texel = radius * 2.0f / static_cast<float>(mapSize);
  Matrix4x4 lightRotation = Matrix4x4::View(Vector3::zero(), sunRotation);
  Vector3 local = lightRotation.MultiplyPoint3x4(center);
  // Snapped along the light's own axes: with a texel of 0.5, x = 1.23 becomes 1.0. Depth needs no
  // snapping, since moving along the light does not shift texels.
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  Vector3 snapped = lightRotation.inverse().MultiplyPoint3x4(local);
  Matrix4x4 view = Matrix4x4::View(snapped, sunRotation);
  Matrix4x4 projection = Matrix4x4::Ortho(-radius, radius, -radius, radius, -radius - kCasterReach, radius);
  return projection * view;
}

}  // namespace gc
