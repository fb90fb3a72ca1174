/*
 * Connects the scene's camera component to the projection code. Enabling a camera adds it to the
 * current RenderService and disabling removes it, and the lookups read that list. Conversions
 * between world, screen and viewport go through a fresh RenderCamera snapshot and the current
 * screen size, so they follow changes to the fields or the window at once.
 */
#include "engine/render/components/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/components/RenderService.h"

namespace gc {

GC_REFLECT(Camera, Behaviour) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("targetDisplay", &Camera::targetDisplay)
      .Field("rect", &Camera::rect)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("useOcclusionCulling", &Camera::useOcclusionCulling);
}

Camera* Camera::main() {
  // Searches the list on each call, so a caller that needs the camera repeatedly should keep the
  // result for the frame.
  for (Camera* c : allCameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return RenderService::current().cameras(); }

void Camera::InternalEnable() { RenderService::current().Add(this); }
void Camera::InternalDisable() { RenderService::current().Remove(this); }

// The result is a copy: later changes to the component or its transform do not reach it.
RenderCamera Camera::ToRenderCamera() const {
  RenderCamera c;
  c.position = transform()->position();
  c.rotation = transform()->rotation();
  c.fieldOfView = fieldOfView;
  c.nearClipPlane = nearClipPlane;
  c.farClipPlane = farClipPlane;
  c.orthographic = orthographic;
  c.orthographicSize = orthographicSize;
  c.rect = rect;
  c.depth = depth;
  c.clearFlags = clearFlags;
  c.backgroundColor = backgroundColor;
  // The cast keeps the bits, so -1 becomes a mask with all 32 layers set.
  c.cullingMask = static_cast<uint32_t>(cullingMask);
  c.targetDisplay = targetDisplay;
  c.useOcclusionCulling = useOcclusionCulling;
  return c;
}

int Camera::pixelWidth() const {
  return static_cast<int>(ToRenderCamera().PixelRect(Screen::width(), Screen::height()).width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(ToRenderCamera().PixelRect(Screen::width(), Screen::height()).height);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ToRenderCamera().WorldToScreenPoint(world, Screen::width(), Screen::height());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ToRenderCamera().ScreenPointToRay(screen, Screen::width(), Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // Along the ray through the pixel, to the plane `z` in front of the camera.
  Ray ray = ScreenPointToRay(screen);
  Vector3 forward = transform()->forward();
  // This is the cosine between the ray and the view direction. For a depth of 10 and a ray 60
  // degrees off axis it is 0.5, so the point lies 20 along the ray. The ray's own start ahead of
  // the camera is taken off first, and a ray that does not run forwards yields its origin.
  float along = Vector3::Dot(ray.direction, forward);
  float fromOrigin = screen.z - Vector3::Dot(ray.origin - transform()->position(), forward);
  return ray.GetPoint(along > 1e-6f ? fromOrigin / along : 0.0f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  RenderCamera c = ToRenderCamera();
  // With a rectangle starting at pixel 960 and 960 wide, a screen x of 1440 becomes 0.5. An empty
  // rectangle gives 0 instead of a division by zero, and z passes through unchanged.
  Rect px = c.PixelRect(Screen::width(), Screen::height());
  Vector3 s = c.WorldToScreenPoint(world, Screen::width(), Screen::height());
  return {px.width > 0 ? (s.x - px.x) / px.width : 0.0f, px.height > 0 ? (s.y - px.y) / px.height : 0.0f, s.z};
}

}  // namespace gc
