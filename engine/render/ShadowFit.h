#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderCamera.h"

namespace gc {

// Places the sun's shadow map over what a camera sees out to the shadow distance.
class ShadowFit {
 public:
  // How far towards the sun casters are looked for beyond the visible area, in metres.
  static constexpr float kCasterReach = 150.0f;

  // The sun's view-projection; the area is a sphere around the camera's view slice, moved
  // in whole shadow-map texels so that shadows hold still while the camera moves.
  static Matrix4x4 Compute(const RenderCamera& camera, float aspect, Quaternion sunRotation, float distance,
                           int mapSize);
  // World size of one shadow-map texel for the same fit.
  static float TexelSize(const RenderCamera& camera, float aspect, float distance, int mapSize);

 private:
  static void Sphere(const RenderCamera& camera, float aspect, float distance, Vector3& center, float& radius);
};

}  // namespace gc
