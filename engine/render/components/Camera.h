#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/frame/RenderCamera.h"

namespace gc {

// A view of the world. Every enabled camera on an active object is drawn, in ascending depth,
// into its viewport rectangle; the screen is Screen::width() x Screen::height() pixels.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int targetDisplay = 0;
  Rect rect{0, 0, 1, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = -1;  // layers drawn, as bits; -1 is every layer
  bool orthographic = false;
  float orthographicSize = 5.0f;
  bool useOcclusionCulling = true;  // skip solids (a city's buildings) wholly behind nearer ones

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  RenderCamera ToRenderCamera() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Screen points are pixels from the bottom left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  // Viewport points run 0..1 across the camera's rectangle.
  Vector3 WorldToViewportPoint(Vector3 world) const;

 protected:
  void InternalEnable() override;
  void InternalDisable() override;
};

}  // namespace gc
