/*
 * Maps between the world and screen pixels for one camera. PixelRect comes first in each screen
 * conversion, since the viewport gives both the aspect ratio and the offset of the pixels.
 * WorldToScreenPoint and ScreenPointToRay go through the same ViewProjection in opposite
 * directions, so a change to one's mapping must be mirrored in the other.
 */
#include "engine/render/frame/RenderCamera.h"

namespace gc {

Rect RenderCamera::PixelRect(int screenWidth, int screenHeight) const {
  // Clamps the edges rather than the size, so a viewport hanging off the screen is cut. With x
  // -0.25 and width 0.5, a screen 800 wide gives pixels 0 to 200.
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return {x0 * screenWidth, y0 * screenHeight, (x1 - x0) * screenWidth, (y1 - y0) * screenHeight};
}

Matrix4x4 RenderCamera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * aspect;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 RenderCamera::ViewProjection(int screenWidth, int screenHeight) const {
  Rect px = PixelRect(screenWidth, screenHeight);
  // A viewport without height gets aspect 1 to avoid dividing by zero.
  float aspect = px.height > 0.0f ? px.width / px.height : 1.0f;
  return ProjectionMatrix(aspect) * ViewMatrix();
}

Vector3 RenderCamera::WorldToScreenPoint(Vector3 world, int screenWidth, int screenHeight) const {
  Rect px = PixelRect(screenWidth, screenHeight);
  Vector3 ndc = ViewProjection(screenWidth, screenHeight).MultiplyPoint(world);
  // Taken from the view matrix, because projected depth is not a distance in world units.
  float distance = ViewMatrix().MultiplyPoint3x4(world).z;
  return {px.x + (ndc.x * 0.5f + 0.5f) * px.width, px.y + (ndc.y * 0.5f + 0.5f) * px.height, distance};
}

Ray RenderCamera::ScreenPointToRay(Vector3 screen, int screenWidth, int screenHeight) const {
  Rect px = PixelRect(screenWidth, screenHeight);
  // The inverse of the mapping in WorldToScreenPoint: in a viewport 800 wide starting at 0, pixel
  // 600 becomes 0.5. An empty viewport aims through its centre.
  float nx = px.width > 0.0f ? (screen.x - px.x) / px.width * 2.0f - 1.0f : 0.0f;
  float ny = px.height > 0.0f ? (screen.y - px.y) / px.height * 2.0f - 1.0f : 0.0f;
  Matrix4x4 inv = ViewProjection(screenWidth, screenHeight).inverse();
  // Depths -1 and 1 are the near and far planes, so screen.z plays no part.
  Vector3 nearPoint = inv.MultiplyPoint({nx, ny, -1.0f});
  Vector3 farPoint = inv.MultiplyPoint({nx, ny, 1.0f});
  return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace gc
