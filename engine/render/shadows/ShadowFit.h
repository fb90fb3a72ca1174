#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/render/resources/Bounds.h"
#include "engine/render/frame/RenderCamera.h"

namespace gc {

// Places the sun's shadow map over what a camera sees out to the shadow distance.
class ShadowFit {
 public:
  // How far towards the sun casters are looked for beyond the visible area, in metres.
  static constexpr float kCasterReach = 150.0f;
  // Map sides are whole multiples of this many texels, so the map is reallocated only now and then.
  static constexpr int kResolutionStep = 128;
  // A map fitted to the receivers moves its corner in steps of this many texels, and every map
  // its depth range in steps of kDepthStep metres, so that a camera moving a few metres leaves
  // the sun's view exactly as it was and the shadow of what stands still need not be drawn again.
  static constexpr int kPlaceStep = 16;
  static constexpr float kDepthStep = 8.0f;
  // A receiver looks up its shadow this many texels out along its normal, clear of its own.
  static constexpr float kNormalOffsetTexels = 1.5f;

  struct Area {
    Matrix4x4 viewProjection;  // the sun's, onto the whole map
    int resolution = 0;        // texels a side the map needs
  };
  // The sun's view of the camera's view slice. Texels keep the size a map of mapSize texels
  // over a sphere round the slice would have, and lie on a fixed grid, so that shadows hold
  // still while the camera moves, and the whole view holds over small moves; the map covers only what of the slice the
  // receivers (the visible surfaces' bounds, when given) fill, so a view of a few streets needs fewer texels.
  static Area Compute(const RenderCamera& camera, float aspect, Quaternion sunRotation, float distance, int mapSize,
                      const Bounds* receivers = nullptr);
  // World size of one shadow-map texel for the same fit.
  static float TexelSize(const RenderCamera& camera, float aspect, float distance, int mapSize);

 private:
  static void SliceCorners(const RenderCamera& camera, float aspect, float distance, Vector3 corners[8]);
  static void Sphere(const RenderCamera& camera, float aspect, float distance, Vector3& center, float& radius);
};

}  // namespace gc
