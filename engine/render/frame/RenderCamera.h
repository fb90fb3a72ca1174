#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/resources/Ray.h"

namespace gc {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// One view to draw: where it looks from, its lens, the part of the screen it fills and how
// it clears. Cameras are drawn in ascending depth, so a higher depth draws over a lower one.
struct RenderCamera {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in metres
  Rect rect{0, 0, 1, 1};          // viewport, as fractions of the screen from the bottom left
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  uint32_t cullingMask = 0xffffffffu;  // layers drawn
  int targetDisplay = 0;               // only display 0 exists on this machine
  bool useOcclusionCulling = true;     // skip solids wholly behind nearer ones

  // The viewport in pixels of a screen of this size.
  Rect PixelRect(int screenWidth, int screenHeight) const;
  Matrix4x4 ViewMatrix() const { return Matrix4x4::View(position, rotation); }
  Matrix4x4 ProjectionMatrix(float aspect) const;
  Matrix4x4 ViewProjection(int screenWidth, int screenHeight) const;

  // Pixels from the bottom left of the screen; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world, int screenWidth, int screenHeight) const;
  // A ray from the near plane through a screen pixel (x, y from the bottom left).
  Ray ScreenPointToRay(Vector3 screen, int screenWidth, int screenHeight) const;
};

}  // namespace gc
