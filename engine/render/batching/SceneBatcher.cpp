#include "engine/render/batching/SceneBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/batching/DistantTexture.h"
#include "engine/render/shadows/ShadowFit.h"

namespace gc {

namespace {
const Material& DefaultMaterial() {
  static const Material material;
  return material;
}

const Material& MaterialOf(const DrawItem& item) { return item.material ? *item.material : DefaultMaterial(); }

// Whether the placing mirrors the mesh, which turns its faces' winding round on screen.
bool Mirrors(const Matrix4x4& m) {
  Vector3 c0 = m.MultiplyVector(Vector3::right()), c1 = m.MultiplyVector(Vector3::up()),
          c2 = m.MultiplyVector(Vector3::forward());
  return Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f;
}

bool Glows(const Material& m) { return m.unlit || m.emissionColor.r > 0 || m.emissionColor.g > 0 || m.emissionColor.b > 0; }

float Sqr(float v) { return v * v; }

// A flat surface below the eye (the ground, a road) hides only what lies under it. Drawn after
// what stands on it, it is never shaded where those hide it.
bool FlatBelowEye(const Bounds& b, Vector3 eye) {
  constexpr float kFlatness = 0.05f;  // height to breadth
  return b.extents.y <= kFlatness * std::max(b.extents.x, b.extents.z) && b.max().y < eye.y;
}

bool Reaches(const RenderLight& l, const Bounds& b) { return b.SqrDistance(l.position) <= l.range * l.range; }

// Whether any of the lights reaches into the box.
bool Reached(const Bounds& b, const std::vector<RenderLight>& lights) {
  for (const RenderLight& l : lights)
    if (Reaches(l, b)) return true;
  return false;
}

// How far along `forward` from `eye` the nearest and the farthest points of the box lie.
struct DepthSpan {
  float nearest, farthest;
};
DepthSpan DepthSpanOf(const Bounds& b, Vector3 eye, Vector3 forward) {
  Vector3 e = b.extents;
  float reach = std::fabs(forward.x) * e.x + std::fabs(forward.y) * e.y + std::fabs(forward.z) * e.z;
  float middle = Vector3::Dot(b.center - eye, forward);
  return {middle - reach, middle + reach};
}

// How many metres of a surface facing the camera one pixel spans: constant + perDepth * depth.
struct PixelSize {
  float constant = 0.0f, perDepth = 0.0f;
};
PixelSize PixelSizeOf(const RenderCamera& camera, float viewportHeight) {
  if (viewportHeight <= 0.0f) return {};
  if (camera.orthographic) return {camera.orthographicSize * 2.0f / viewportHeight, 0.0f};
  return {0.0f, 2.0f * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad) / viewportHeight};
}

// The level of a mesh to draw for an item whose box lies `depth` along the camera's view.
const Mesh* DetailOf(const Mesh& mesh, const Bounds& b, float depth, const SceneBatcher::View& view) {
  if (!mesh.hasCoarser()) return &mesh;
  float pixelSpan = view.pixelSize + view.pixelSizePerDepth * depth;
  return pixelSpan > 0.0f ? mesh.DetailFor(2.0f * b.extents.magnitude() / pixelSpan) : &mesh;
}

RenderMode ModeOf(const Material& m) {
  return m.renderMode == RenderMode::Opaque && m.color.a < 1.0f ? RenderMode::Transparent : m.renderMode;
}

// Whether the item has triangles to draw on one of the layers of `cullingMask`.
bool Drawable(const DrawItem& item, uint32_t cullingMask) {
  return item.mesh && !item.mesh->indices().empty() && ((1u << (item.layer & 31)) & cullingMask) != 0;
}

// Whether it casts the sun's shadow: only opaque surfaces do.
bool CastsShadow(const DrawItem& item) {
  return item.castShadows && ModeOf(MaterialOf(item)) == RenderMode::Opaque;
}
}  // namespace

void SceneBatcher::BeginFrame(const std::vector<DrawItem>& items) {
  items_ = &items;
  bounds_.resize(items.size());
  seen_.assign(items.size(), 0);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].mesh) bounds_[i] = items[i].mesh->bounds().Transformed(items[i].localToWorld);
}

float SceneBatcher::ShadowReach(const RenderLight* sun, const RenderEnvironment& environment) {
  bool casts = sun && sun->shadows != LightShadows::None && sun->shadowStrength > 0.0f &&
               environment.shadowMapSize > 0 && environment.shadowDistance > 0.0f;
  return casts ? environment.shadowDistance : 0.0f;
}

float SceneBatcher::FogFreeDepth(const RenderEnvironment& environment) {
  switch (environment.fogMode) {
    case FogMode::Off:
      return std::numeric_limits<float>::infinity();
    case FogMode::Linear:
      return std::min(environment.fogStartDistance, environment.fogEndDistance);
    default:
      return -std::numeric_limits<float>::infinity();  // exponential fog thickens from the eye on
  }
}

SceneBatcher::View SceneBatcher::CameraView(const RenderCamera& camera, int screenWidth, int screenHeight,
                                            float shadowReach) {
  View view{camera.ViewProjection(screenWidth, screenHeight), camera.position, camera.rotation * Vector3::forward(),
            camera.cullingMask, false};
  view.shadowReach = shadowReach;
  Rect px = camera.PixelRect(screenWidth, screenHeight);
  SetDetail(view, camera, px.height, kDetailPixels);
  if (camera.useOcclusionCulling && !camera.orthographic) {
    view.occlusionWidth = static_cast<int>(px.width);
    view.occlusionHeight = static_cast<int>(px.height);
  }
  return view;
}

void SceneBatcher::SetDetail(View& view, const RenderCamera& camera, float viewportHeight, float pixels) {
  view.detailEye = camera.position;
  view.detailForward = camera.rotation * Vector3::forward();
  PixelSize size = PixelSizeOf(camera, viewportHeight);
  view.pixelSize = size.constant;
  view.pixelSizePerDepth = size.perDepth;
  view.minRadius = std::max(view.minRadius, pixels * size.constant);
  view.minRadiusPerDepth = pixels * size.perDepth;
}

SceneBatcher::View SceneBatcher::ShadowView(const RenderCamera& camera, int screenWidth, int screenHeight,
                                            const RenderLight& sun, const RenderEnvironment& environment,
                                            const Bounds* receivers) {
  Rect px = camera.PixelRect(screenWidth, screenHeight);
  float aspect = px.height > 0.0f ? px.width / px.height : 1.0f;
  ShadowFit::Area area = ShadowFit::Compute(camera, aspect, sun.rotation, environment.shadowDistance,
                                            environment.shadowMapSize, receivers);
  View view{area.viewProjection, sun.position, sun.direction(), camera.cullingMask & sun.cullingMask, true};
  view.shadowResolution = area.resolution;
  if (receivers) view.lowestReceiver = receivers->min().y;
  view.minRadius =
      ShadowFit::TexelSize(camera, aspect, environment.shadowDistance, environment.shadowMapSize) * kDetailPixels;
  SetDetail(view, camera, px.height, kShadowDetailPixels);
  return view;
}

void SceneBatcher::CoverShadows(const RenderLight& sun, uint32_t cullingMask, float margin, ShadowCoverage& out) {
  casterBounds_.clear();
  const std::vector<DrawItem>& items = *items_;
  for (size_t i = 0; i < items.size(); ++i)
    if (Drawable(items[i], cullingMask) && CastsShadow(items[i])) casterBounds_.push_back(bounds_[i]);
  out.Build(sun.rotation, casterBounds_, margin);
}

void SceneBatcher::CoverShadows(const RenderCamera& camera, int screenWidth, int screenHeight, const RenderLight& sun,
                                const RenderEnvironment& environment, ShadowCoverage& out) {
  Rect px = camera.PixelRect(screenWidth, screenHeight);
  float aspect = px.height > 0.0f ? px.width / px.height : 1.0f;
  // The lookup's offset and a texel either side of a shadow's edge, nearest or filtered.
  float texel = ShadowFit::TexelSize(camera, aspect, environment.shadowDistance, environment.shadowMapSize);
  CoverShadows(sun, camera.cullingMask & sun.cullingMask, texel * (ShadowFit::kNormalOffsetTexels + 2.0f), out);
}

int SceneBatcher::seenCount() const {
  int n = 0;
  for (uint8_t s : seen_) n += s;
  return n;
}

void SceneBatcher::SelectLights(const View& view, const Frustum& frustum, const std::vector<RenderLight>& sceneLights,
                                ViewBatches& out) const {
  for (const RenderLight& light : sceneLights) {
    if (light.type == LightType::Directional || light.intensity <= 0.0f) continue;
    if ((light.cullingMask & view.cullingMask) == 0) continue;
    if (frustum.Intersects(light.position, light.range)) out.lights.push_back(light);
  }
  if (static_cast<int>(out.lights.size()) > kMaxViewLights) {
    // Keep the lights that matter most to this view: bright and close.
    auto score = [&](const RenderLight& l) {
      float d = std::max(0.0f, Vector3::Distance(l.position, view.eye) - l.range);
      return l.intensity / (1.0f + d * d);
    };
    std::partial_sort(out.lights.begin(), out.lights.begin() + kMaxViewLights, out.lights.end(),
                      [&](const RenderLight& a, const RenderLight& b) { return score(a) > score(b); });
    out.lights.resize(kMaxViewLights);
  }
}

int SceneBatcher::PickLights(const Bounds& b, const std::vector<RenderLight>& lights, float out[4]) const {
  float best[kLightsPerInstance];
  int count = 0;
  for (int i = 0; i < kLightsPerInstance; ++i) out[i] = -1.0f;
  for (size_t i = 0; i < lights.size(); ++i) {
    const RenderLight& l = lights[i];
    if (!Reaches(l, b)) continue;
    float score = l.intensity / (1.0f + b.SqrDistance(l.position));
    // Keep the strongest few, strongest first.
    int pos = count;
    if (count < kLightsPerInstance) {
      ++count;
    } else if (score <= best[kLightsPerInstance - 1]) {
      continue;
    } else {
      pos = kLightsPerInstance - 1;
    }
    while (pos > 0 && best[pos - 1] < score) {
      best[pos] = best[pos - 1];
      out[pos] = out[pos - 1];
      --pos;
    }
    best[pos] = score;
    out[pos] = static_cast<float>(i);
  }
  return count;
}

void SceneBatcher::Emit(const SortEntry& e, bool shadow, ViewBatches& out) const {
  const DrawItem& item = (*items_)[e.index];
  const Material& m = MaterialOf(item);
  const Texture* texture = shadow || e.textureAsColour ? nullptr : m.mainTexture.get();
  RenderMode mode = shadow ? RenderMode::Opaque : ModeOf(m);
  auto& batches = mode == RenderMode::Opaque ? out.opaque : out.transparent;
  bool glow = !shadow && Glows(m);
  auto same = [&](const RenderBatch& b) {
    return b.mesh == e.mesh && b.texture == texture && b.mode == mode && b.glow == glow && b.shadowed == e.shadowed &&
           b.fogged == e.fogged && b.mirrored == e.mirrored && (b.pointLights > 0) == e.pointLit &&
           b.flatBelowEye == e.flatBelowEye;
  };
  if (batches.empty() || !same(batches.back())) {
    batches.push_back({e.mesh, texture, mode, glow, e.shadowed, e.fogged, e.mirrored, 0,
                       static_cast<uint32_t>(out.instances.size()), 0, e.depth, bounds_[e.index]});
    batches.back().flatBelowEye = e.flatBelowEye;
  }
  batches.back().instanceCount++;
  batches.back().bounds.Encapsulate(bounds_[e.index]);
  out.triangles += e.mesh->triangleCount();

  InstanceData& d = out.instances.emplace_back();
  std::memcpy(d.model, item.localToWorld.m, sizeof d.model);
  if (shadow) return;
  Color color = e.textureAsColour ? m.color * m.mainTexture->flatLevel().color : m.color;
  d.color[0] = color.r;
  d.color[1] = color.g;
  d.color[2] = color.b;
  d.color[3] = color.a;
  d.emission[0] = m.emissionColor.r;
  d.emission[1] = m.emissionColor.g;
  d.emission[2] = m.emissionColor.b;
  d.emission[3] = m.unlit ? InstanceData::kUnlit : 0.0f;
  d.uvTransform[0] = m.mainTextureScale.x;
  d.uvTransform[1] = m.mainTextureScale.y;
  d.uvTransform[2] = m.mainTextureOffset.x;
  d.uvTransform[3] = m.mainTextureOffset.y;
  if (!e.pointLit) {
    for (float& l : d.lights) l = -1.0f;
  } else {
    int picked = PickLights(bounds_[e.index], out.lights, d.lights);
    batches.back().pointLights = std::max(batches.back().pointLights, picked);
  }
}

void SceneBatcher::Build(const View& view, const std::vector<RenderLight>& sceneLights, ViewBatches& out) {
  out.Clear();
  const std::vector<DrawItem>& items = *items_;
  Frustum frustum(view.viewProjection);
  if (!view.shadowCasters) SelectLights(view, frustum, sceneLights, out);
  opaque_.clear();
  transparent_.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!Drawable(item, view.cullingMask)) continue;
    if (view.shadowCasters && !CastsShadow(item)) continue;
    const Material& m = MaterialOf(item);
    RenderMode mode = ModeOf(m);
    if (!frustum.Intersects(bounds_[i])) continue;
    float depth = Vector3::Dot(bounds_[i].center - view.eye, view.forward);
    float detailDepth = std::max(Vector3::Dot(bounds_[i].center - view.detailEye, view.detailForward), 0.0f);
    if (bounds_[i].extents.sqrMagnitude() < Sqr(view.minRadius + view.minRadiusPerDepth * detailDepth)) continue;
    const Mesh* mesh = DetailOf(*item.mesh, bounds_[i], detailDepth, view);
    DepthSpan span = DepthSpanOf(bounds_[i], view.eye, view.forward);
    float nearest = span.nearest;
    // Past the shadow's reach, or where no caster's shadow falls, a surface is drawn as lit; its
    // pixels skip the shadow map.
    bool shadowed = !view.shadowCasters && item.receiveShadows && nearest <= view.shadowReach &&
                    (!view.shadowCoverage || view.shadowCoverage->MayShadow(bounds_[i]));
    // Wholly nearer than where the fog begins, a surface shows none: its pixels skip mixing it in.
    bool fogged = !view.shadowCasters && span.farthest > view.fogFreeDepth;
    bool textureAsColour =
        !view.shadowCasters && m.mainTexture &&
        TextureShowsOneColour(*m.mainTexture, m.mainTextureScale, *mesh, item.localToWorld,
                              view.pixelSize + view.pixelSizePerDepth * std::max(nearest, 0.0f));
    if (!view.shadowCasters) {
      seen_[i] = 1;
      if (shadowed) {
        if (out.receiverCount++ == 0) out.receivers = bounds_[i];
        else out.receivers.Encapsulate(bounds_[i]);
      }
    } else if (bounds_[i].max().y > view.lowestReceiver) {
      if (out.casterCount++ == 0) out.casters = bounds_[i];
      else out.casters.Encapsulate(bounds_[i]);
    }
    // Only what a point or spot light reaches pays for adding lights up, pixel by pixel.
    bool pointLit = !view.shadowCasters && !m.unlit && Reached(bounds_[i], out.lights);
    bool mirrored = Mirrors(item.localToWorld);
    uint64_t look = (mirrored ? 64u : 0u) |
                    (view.shadowCasters ? 0
                                        : ((m.mainTexture && !textureAsColour ? m.mainTexture->id() : 0) << 7) |
                                              (fogged ? 32u : 0u) | (pointLit ? 16u : 0u) | (shadowed ? 8u : 0u) |
                                              (Glows(m) ? 4u : 0u) | static_cast<uint64_t>(mode));
    bool flat = !view.shadowCasters && mode == RenderMode::Opaque && FlatBelowEye(bounds_[i], view.eye);
    SortEntry e{mesh, look, depth, static_cast<uint32_t>(i), shadowed, fogged, mirrored, pointLit, textureAsColour,
                flat};
    (mode == RenderMode::Opaque ? opaque_ : transparent_).push_back(e);
  }
  out.visibleItems = static_cast<int>(opaque_.size() + transparent_.size());
  // Opaque: grouped into batches, near to far inside each so hidden pixels are skipped early.
  std::sort(opaque_.begin(), opaque_.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.mesh != b.mesh) return a.mesh->id() < b.mesh->id();
    if (a.look != b.look) return a.look < b.look;
    if (a.flatBelowEye != b.flatBelowEye) return b.flatBelowEye;
    return a.depth < b.depth;
  });
  // Transparent: far to near, so blending comes out right; neighbours alike still share a batch.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const SortEntry& a, const SortEntry& b) { return a.depth > b.depth; });
  out.instances.reserve(out.visibleItems);
  for (const SortEntry& e : opaque_) Emit(e, view.shadowCasters, out);
  // Whole batches near to far as well, so the city's near blocks hide the far ones early; the
  // ground and the roads under them come last.
  std::stable_sort(out.opaque.begin(), out.opaque.end(), [](const RenderBatch& a, const RenderBatch& b) {
    if (a.flatBelowEye != b.flatBelowEye) return b.flatBelowEye;
    return a.nearestDepth < b.nearestDepth;
  });
  for (const SortEntry& e : transparent_) Emit(e, view.shadowCasters, out);
  if (!view.shadowCasters && view.occlusionWidth > 0 && view.occlusionHeight > 0) CullHiddenBoxes(view, out);
}

void SceneBatcher::CullHiddenBoxes(const View& view, ViewBatches& out) {
  // Over the roofs few boxes hide others, and testing them all costs more of the frame than it
  // saves: then the next views send every box untested, and testing is tried again after them.
  bool test = occlusionRest_ == 0;
  if (test) {
    occlusion_.Reset(view.viewProjection, view.occlusionWidth, view.occlusionHeight);
    boxesTested_ = boxesHidden_ = 0;
  } else {
    --occlusionRest_;
  }
  for (RenderBatch& b : out.opaque)
    if (b.instanceCount == 1 && !b.mesh->boxes().empty()) SendBoxFaces(view, test, b, out);
  if (test && boxesHidden_ * kWorthCulling < boxesTested_) occlusionRest_ = kRestViews;
}

void SceneBatcher::SendBoxFaces(const View& view, bool test, RenderBatch& batch, ViewBatches& out) {
  Matrix4x4 model;
  std::memcpy(model.m, out.instances[batch.firstInstance].model, sizeof model.m);
  if (test) occlusion_.SetModel(model);
  // In the mesh's own space, where its boxes are: which side of a face the eye is on does not
  // change with the placing (a mirrored one is drawn with its winding turned round).
  Matrix4x4 toMesh = model.inverse();
  Vector3 eye = toMesh.MultiplyPoint3x4(view.eye);
  Vector3 forward = toMesh.MultiplyVector(view.forward);
  // A side turns from the sun where its normal meets the sun's direction below zero, placed or not.
  Vector3 toSun = toMesh.MultiplyVector(view.toSun);
  float edgeOn = 1e-4f * toSun.magnitude();
  const Mesh& mesh = *batch.mesh;
  batch.firstVisibleIndex = static_cast<int>(out.visibleIndices.size());
  awayFromSun_.clear();
  auto send = [&](uint32_t firstIndex, uint32_t count, bool sunward) {
    auto first = mesh.indices().begin() + firstIndex;
    std::vector<uint32_t>& to = sunward ? out.visibleIndices : awayFromSun_;
    to.insert(to.end(), first, first + count);
  };
  // Boxes near first, each tested against the nearer ones and then added; of those not hidden,
  // the faces the rasteriser would draw are sent.
  byDepth_.clear();
  for (const Mesh::Box& box : mesh.boxes())
    byDepth_.push_back({Vector3::Dot(box.bounds.center - eye, forward), &box});
  std::sort(byDepth_.begin(), byDepth_.end(), [](const BoxByDepth& a, const BoxByDepth& b) { return a.depth < b.depth; });
  for (const BoxByDepth& entry : byDepth_) {
    const Mesh::Box& box = *entry.box;
    Vector3 lo = box.bounds.min(), hi = box.bounds.max();
    // The rasteriser draws the faces on the sides the eye is past: together they cover the box's
    // outline unless one of them is missing.
    const bool past[6] = {eye.x > hi.x, eye.x < lo.x, eye.y > hi.y, eye.y < lo.y, eye.z > hi.z, eye.z < lo.z};
    bool seesInside = false;
    for (int side = 0; side < 6; ++side)
      seesInside = seesInside || (past[side] && !(box.sides & (1u << side)));
    if (test) {
      ++boxesTested_;
      if (occlusion_.TestAndAdd(lo, hi, eye, !seesInside)) {
        ++boxesHidden_;
        continue;
      }
    }
    for (uint32_t k = box.firstFace; k < box.firstFace + box.faceCount; ++k) {
      const Mesh::BoxFace& f = mesh.boxFaces()[k];
      float toward = (f.side % 2 == 0 ? 1.0f : -1.0f) * toSun[f.side / 2];
      if (past[f.side]) send(f.firstIndex, f.indexCount, toward >= -edgeOn);
    }
  }
  // Faces in no box are sent when they turn to the eye, or only plainly away: one seen edge on
  // may still show a sliver.
  for (uint32_t i : mesh.looseFaces()) {
    const Mesh::Face& f = mesh.faces()[i];
    Vector3 toEye = eye - f.corners[0];
    if (Vector3::Dot(f.normal, toEye) >= -1e-4f * toEye.magnitude())
      send(f.firstIndex, f.indexCount(), Vector3::Dot(f.normal, toSun) >= -edgeOn);
  }
  // Those turned from the sun last, so they can be drawn without sampling its shadow.
  out.visibleIndices.insert(out.visibleIndices.end(), awayFromSun_.begin(), awayFromSun_.end());
  batch.awayFromSunIndexCount = static_cast<uint32_t>(awayFromSun_.size());
  batch.visibleIndexCount = static_cast<uint32_t>(out.visibleIndices.size()) - static_cast<uint32_t>(batch.firstVisibleIndex);
  out.triangles -= mesh.triangleCount() - static_cast<int>(batch.visibleIndexCount / 3);
}

}  // namespace gc
