#include "engine/render/shadows/ShadowFit.h"

#include <algorithm>
#include <cmath>

namespace gc {

namespace {
// A box in the sun's rotated frame (x, y across the map, z away from the sun).
struct LightBox {
  Vector3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
  void Add(Vector3 p) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
};

// Inside is where Dot(normal, p) + offset >= 0.
struct Plane {
  Vector3 normal;
  float offset = 0.0f;
  float Side(Vector3 p) const { return Vector3::Dot(normal, p) + offset; }
};

LightBox BoxOf(const Matrix4x4& light, const Vector3* points, int count) {
  LightBox box;
  for (int i = 0; i < count; ++i) box.Add(light.MultiplyPoint3x4(points[i]));
  return box;
}

// Corner i of a box: bit 0 picks x, bit 1 y, bit 2 z; edges join corners one bit apart.
constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                               {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// Keeps the part of segment a-b on the inner side (plane·p >= 0) of every plane; false if none.
bool ClipSegment(const Plane* planes, int count, Vector3& a, Vector3& b) {
  float t0 = 0.0f, t1 = 1.0f;
  for (int i = 0; i < count; ++i) {
    float da = planes[i].Side(a), db = planes[i].Side(b);
    if (da < 0.0f && db < 0.0f) return false;
    if (da < 0.0f) t0 = std::max(t0, da / (da - db));
    if (db < 0.0f) t1 = std::min(t1, da / (da - db));
  }
  if (t0 > t1) return false;
  Vector3 from = a, along = b - a;
  a = from + along * t0;
  b = from + along * t1;
  return true;
}

// The planes of a convex solid given by its eight corners, normals inward.
void CornerPlanes(const Vector3 c[8], Plane planes[6]) {
  constexpr int kFaces[6][3] = {{0, 2, 4}, {1, 5, 3}, {0, 4, 1}, {2, 3, 6}, {0, 1, 2}, {4, 6, 5}};
  Vector3 mid;
  for (int i = 0; i < 8; ++i) mid += c[i] / 8.0f;
  for (int f = 0; f < 6; ++f) {
    Vector3 a = c[kFaces[f][0]];
    Vector3 n = Vector3::Cross(c[kFaces[f][1]] - a, c[kFaces[f][2]] - a).normalized();
    if (Vector3::Dot(n, mid - a) < 0.0f) n = -n;
    planes[f] = {n, -Vector3::Dot(n, a)};
  }
}

// The light-space box of where two convex solids, each given by its corners, overlap: the
// points where the edges of each cross the other.
LightBox OverlapBox(const Matrix4x4& light, const Vector3 first[8], const Vector3 second[8]) {
  LightBox box;
  const Vector3* solids[2] = {first, second};
  for (int s = 0; s < 2; ++s) {
    Plane planes[6];
    CornerPlanes(solids[1 - s], planes);
    for (const auto& e : kEdges) {
      Vector3 a = solids[s][e[0]], b = solids[s][e[1]];
      if (!ClipSegment(planes, 6, a, b)) continue;
      box.Add(light.MultiplyPoint3x4(a));
      box.Add(light.MultiplyPoint3x4(b));
    }
  }
  return box;
}

void BoxCorners(const Bounds& b, Vector3 corners[8]) {
  // Flat receivers (the ground) get a little thickness, so their solid has volume.
  Vector3 e = Vector3::Max(b.extents, {0.01f, 0.01f, 0.01f});
  for (int i = 0; i < 8; ++i)
    corners[i] = b.center + Vector3{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
}
}  // namespace

void ShadowFit::SliceCorners(const RenderCamera& camera, float aspect, float distance, Vector3 corners[8]) {
  float zNear = camera.nearClipPlane;
  float zFar = std::max(zNear + 0.01f, std::min(camera.farClipPlane, distance));
  for (int i = 0; i < 8; ++i) {
    float z = (i & 4) ? zFar : zNear;
    float halfHeight =
        camera.orthographic ? camera.orthographicSize : z * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * aspect;
    corners[i] = {(i & 1) ? halfWidth : -halfWidth, (i & 2) ? halfHeight : -halfHeight, z};
  }
}

void ShadowFit::Sphere(const RenderCamera& camera, float aspect, float distance, Vector3& center, float& radius) {
  Vector3 corners[8];
  SliceCorners(camera, aspect, distance, corners);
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
  return radius * 2.0f / static_cast<float>(mapSize);
}

ShadowFit::Area ShadowFit::Compute(const RenderCamera& camera, float aspect, Quaternion sunRotation, float distance,
                                   int mapSize, const Bounds* receivers) {
  Vector3 center;
  float radius = 0.0f;
  Sphere(camera, aspect, distance, center, radius);
  float texel = radius * 2.0f / static_cast<float>(mapSize);
  Matrix4x4 light = Matrix4x4::View(Vector3::zero(), sunRotation);
  Vector3 slice[8];
  SliceCorners(camera, aspect, distance, slice);
  for (Vector3& c : slice) c = camera.position + camera.rotation * c;
  LightBox region = BoxOf(light, slice, 8);
  if (receivers) {
    Vector3 box[8];
    BoxCorners(*receivers, box);
    region = OverlapBox(light, slice, box);
  }
  // One clear texel on each side: the border samples as lit; the corner on a coarse grid.
  constexpr float step = static_cast<float>(kPlaceStep);
  float x0 = std::floor((region.min.x / texel - 1.0f) / step) * step;
  float y0 = std::floor((region.min.y / texel - 1.0f) / step) * step;
  int texels = mapSize;
  if (!region.Empty()) {
    float across = std::max(std::ceil(region.max.x / texel) - x0, std::ceil(region.max.y / texel) - y0) + 1.0f;
    texels = (static_cast<int>(across) + kResolutionStep - 1) / kResolutionStep * kResolutionStep;
  }
  // The depth range reaches a step further each way than its snapped middle needs.
  auto snapDepth = [](float z) { return std::round(z / kDepthStep) * kDepthStep; };
  if (texels >= mapSize) {
    // The whole sphere, its centre moved in whole texels (a coarser step would leave part of
    // the sphere off the map) and its depth in whole steps.
    Vector3 local = light.MultiplyPoint3x4(center);
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    local.z = snapDepth(local.z);
    Matrix4x4 view = Matrix4x4::View(light.inverse().MultiplyPoint3x4(local), sunRotation);
    float deep = radius + kDepthStep;
    return {Matrix4x4::Ortho(-radius, radius, -radius, radius, -deep - kCasterReach, deep) * view, mapSize};
  }
  float side = static_cast<float>(texels) * texel;
  // Depth as the whole sphere's: tall casters far up the sun's way still reach the receivers.
  float middle = snapDepth(light.MultiplyPoint3x4(center).z);
  Matrix4x4 projection = Matrix4x4::Ortho(x0 * texel, x0 * texel + side, y0 * texel, y0 * texel + side,
                                          middle - radius - kDepthStep - kCasterReach, middle + radius + kDepthStep);
  return {projection * light, texels};
}

}  // namespace gc
