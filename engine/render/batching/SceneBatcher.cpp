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

bool Glows(const Material& m) {
  return m.unlit || m.emissionColor.r > 0 || m.emissionColor.g > 0 || m.emissionColor.b > 0;
}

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
const Mesh* LevelOf(const Mesh& mesh, const Bounds& b, float depth, const SceneBatcher::Detail& detail) {
  if (!mesh.hasCoarser()) return &mesh;
  float pixelSpan = detail.pixelSize + detail.pixelSizePerDepth * depth;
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
bool CastsShadow(const DrawItem& item) { return item.castShadows && ModeOf(MaterialOf(item)) == RenderMode::Opaque; }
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
    case FogMode::Off: return std::numeric_limits<float>::infinity();
    case FogMode::Linear: return std::min(environment.fogStartDistance, environment.fogEndDistance);
    default: return -std::numeric_limits<float>::infinity();  // exponential fog thickens from the eye on
  }
}

SceneBatcher::CameraView::CameraView(const RenderCamera& camera, int screenWidth, int screenHeight, float reach)
    : View{camera.ViewProjection(screenWidth, screenHeight),
           camera.position,
           camera.rotation * Vector3::forward(),
           camera.cullingMask,
           {}},
      shadowReach(reach) {
  Rect px = camera.PixelRect(screenWidth, screenHeight);
  detail = DetailOf(camera, px.height, kDetailPixels);
  if (camera.useOcclusionCulling && !camera.orthographic) {
    occlusionWidth = static_cast<int>(px.width);
    occlusionHeight = static_cast<int>(px.height);
  }
}

SceneBatcher::Detail SceneBatcher::DetailOf(const RenderCamera& camera, float viewportHeight, float pixels,
                                            float minRadius) {
  Detail detail;
  detail.eye = camera.position;
  detail.forward = camera.rotation * Vector3::forward();
  PixelSize size = PixelSizeOf(camera, viewportHeight);
  detail.pixelSize = size.constant;
  detail.pixelSizePerDepth = size.perDepth;
  detail.minRadius = std::max(minRadius, pixels * size.constant);
  detail.minRadiusPerDepth = pixels * size.perDepth;
  return detail;
}

SceneBatcher::ShadowView::ShadowView(const RenderCamera& camera, int screenWidth, int screenHeight,
                                     const RenderLight& sun, const RenderEnvironment& environment,
                                     const Bounds* receivers) {
  Rect px = camera.PixelRect(screenWidth, screenHeight);
  float aspect = px.height > 0.0f ? px.width / px.height : 1.0f;
  ShadowFit::Area area = ShadowFit::Compute(camera, aspect, sun.rotation, environment.shadowDistance,
                                            environment.shadowMapSize, receivers);
  viewProjection = area.viewProjection;
  eye = sun.position;
  forward = sun.direction();
  cullingMask = camera.cullingMask & sun.cullingMask;
  resolution = area.resolution;
  if (receivers) lowestReceiver = receivers->min().y;
  float texel = ShadowFit::TexelSize(camera, aspect, environment.shadowDistance, environment.shadowMapSize);
  detail = DetailOf(camera, px.height, kShadowDetailPixels, texel * kDetailPixels);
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
  auto& batches = SortKey::kMode.Get(e.key) == static_cast<uint64_t>(RenderMode::Opaque) ? out.opaque : out.transparent;
  auto same = [&](const RenderBatch& b) { return b.mesh == e.mesh && b.texture == e.texture && b.key == e.key; };
  if (batches.empty() || !same(batches.back()))
    batches.push_back(
        {e.mesh, e.texture, e.key, 0, static_cast<uint32_t>(out.instances.size()), 0, e.depth, bounds_[e.index]});
  batches.back().instanceCount++;
  batches.back().bounds.Encapsulate(bounds_[e.index]);
  out.triangles += e.mesh->triangleCount();

  InstanceData& d = out.instances.emplace_back();
  std::memcpy(d.model, item.localToWorld.m, sizeof d.model);
  if (shadow) return;
  // So far off that its texture shows one colour, it is drawn in that colour, unsampled.
  bool textureAsColour = m.mainTexture && !e.texture;
  Color color = textureAsColour ? m.color * m.mainTexture->flatLevel().color : m.color;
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
  if (!SortKey::Has(e.key, SortKey::kPointLit)) {
    for (float& l : d.lights) l = -1.0f;
  } else {
    int picked = PickLights(bounds_[e.index], out.lights, d.lights);
    batches.back().pointLights = std::max(batches.back().pointLights, picked);
  }
}

void SceneBatcher::Build(const CameraView& view, const std::vector<RenderLight>& sceneLights, ViewBatches& out) {
  out.Clear();
  Frustum frustum(view.viewProjection);
  SelectLights(view, frustum, sceneLights, out);
  opaque_.clear();
  transparent_.clear();
  for (size_t i = 0; i < items_->size(); ++i)
    if (const Mesh* mesh = VisibleLevel(i, view, frustum, false)) AddSeen(i, *mesh, view, out);
  Sort(out, false);
  if (view.occlusionWidth > 0 && view.occlusionHeight > 0) CullHiddenBoxes(view, out);
}

void SceneBatcher::Build(const ShadowView& view, ViewBatches& out) {
  out.Clear();
  Frustum frustum(view.viewProjection);
  opaque_.clear();
  transparent_.clear();
  for (size_t i = 0; i < items_->size(); ++i)
    if (const Mesh* mesh = VisibleLevel(i, view, frustum, true)) AddCaster(i, *mesh, view, out);
  Sort(out, true);
}

const Mesh* SceneBatcher::VisibleLevel(size_t i, const View& view, const Frustum& frustum, bool casters) const {
  const DrawItem& item = (*items_)[i];
  if (!Drawable(item, view.cullingMask) || (casters && !CastsShadow(item))) return nullptr;
  const Bounds& b = bounds_[i];
  if (!frustum.Intersects(b)) return nullptr;
  const Detail& detail = view.detail;
  float detailDepth = std::max(Vector3::Dot(b.center - detail.eye, detail.forward), 0.0f);
  if (b.extents.sqrMagnitude() < Sqr(detail.minRadius + detail.minRadiusPerDepth * detailDepth)) return nullptr;
  return LevelOf(*item.mesh, b, detailDepth, detail);
}

void SceneBatcher::AddCaster(size_t i, const Mesh& mesh, const ShadowView& view, ViewBatches& out) {
  const Bounds& b = bounds_[i];
  if (b.max().y > view.lowestReceiver) {
    if (out.casterCount++ == 0)
      out.casters = b;
    else
      out.casters.Encapsulate(b);
  }
  uint64_t key = SortKey::kMesh.Put(mesh.id()) | SortKey::Flag(SortKey::kMirrored, Mirrors((*items_)[i].localToWorld));
  opaque_.push_back({&mesh, nullptr, key, Vector3::Dot(b.center - view.eye, view.forward), static_cast<uint32_t>(i)});
}

void SceneBatcher::AddSeen(size_t i, const Mesh& mesh, const CameraView& view, ViewBatches& out) {
  const DrawItem& item = (*items_)[i];
  const Bounds& b = bounds_[i];
  const Material& m = MaterialOf(item);
  seen_[i] = 1;
  RenderMode mode = ModeOf(m);
  DepthSpan span = DepthSpanOf(b, view.eye, view.forward);
  // Past the shadow's reach, or where no caster's shadow falls, a surface is drawn as lit; its
  // pixels skip the shadow map.
  bool shadowed = item.receiveShadows && span.nearest <= view.shadowReach &&
                  (!view.shadowCoverage || view.shadowCoverage->MayShadow(b));
  if (shadowed) {
    if (out.receiverCount++ == 0)
      out.receivers = b;
    else
      out.receivers.Encapsulate(b);
  }
  float pixelSpan = view.detail.pixelSize + view.detail.pixelSizePerDepth * std::max(span.nearest, 0.0f);
  bool textureAsColour =
      m.mainTexture && TextureShowsOneColour(*m.mainTexture, m.mainTextureScale, mesh, item.localToWorld, pixelSpan);
  const Texture* texture = textureAsColour ? nullptr : m.mainTexture.get();
  uint64_t key = SortKey::kMesh.Put(mesh.id()) | SortKey::Flag(SortKey::kMirrored, Mirrors(item.localToWorld)) |
                 SortKey::kTexture.Put(texture ? texture->id() : 0) | SortKey::kMode.Put(static_cast<uint64_t>(mode)) |
                 SortKey::Flag(SortKey::kGlow, Glows(m)) | SortKey::Flag(SortKey::kShadowed, shadowed) |
                 // Only what a point or spot light reaches pays for adding lights up, pixel by pixel.
                 SortKey::Flag(SortKey::kPointLit, !m.unlit && Reached(b, out.lights)) |
                 // Wholly nearer than where the fog begins, a surface shows none: its pixels skip it.
                 SortKey::Flag(SortKey::kFogged, span.farthest > view.fogFreeDepth) |
                 SortKey::Flag(SortKey::kFlatBelowEye, mode == RenderMode::Opaque && FlatBelowEye(b, view.eye));
  float depth = Vector3::Dot(b.center - view.eye, view.forward);
  (mode == RenderMode::Opaque ? opaque_ : transparent_)
      .push_back({&mesh, texture, key, depth, static_cast<uint32_t>(i)});
}

void SceneBatcher::Sort(ViewBatches& out, bool shadow) {
  out.visibleItems = static_cast<int>(opaque_.size() + transparent_.size());
  // Opaque: grouped into batches, near to far inside each so hidden pixels are skipped early.
  std::sort(opaque_.begin(), opaque_.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.mesh != b.mesh) return a.mesh->id() < b.mesh->id();
    return a.depth < b.depth;
  });
  // Transparent: far to near, so blending comes out right; neighbours alike still share a batch.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const SortEntry& a, const SortEntry& b) { return a.depth > b.depth; });
  out.instances.reserve(out.visibleItems);
  for (const SortEntry& e : opaque_) Emit(e, shadow, out);
  // Whole batches near to far as well, so the city's near blocks hide the far ones early; the
  // ground and the roads under them come last.
  std::stable_sort(out.opaque.begin(), out.opaque.end(), [](const RenderBatch& a, const RenderBatch& b) {
    if (a.flatBelowEye() != b.flatBelowEye()) return b.flatBelowEye();
    return a.nearestDepth < b.nearestDepth;
  });
  for (const SortEntry& e : transparent_) Emit(e, shadow, out);
}

void SceneBatcher::CullHiddenBoxes(const CameraView& view, ViewBatches& out) {
  // Over the roofs few boxes hide others, and testing them all costs more of the frame than it
  // saves: then the next views send every box untested, and testing is tried again after them.
  bool test = occlusionRest_ == 0;
  if (test) {
    occlusion_.Reset(view.viewProjection, view.occlusionWidth, view.occlusionHeight);
    boxesTested_ = boxesHidden_ = 0;
  } else {
    --occlusionRest_;
  }
  for (RenderBatch& b : out.opaque) {
    if (b.instanceCount != 1) continue;
    const MeshShape& shape = shapes_.Get(*b.mesh);
    if (!shape.boxes.empty()) SendBoxFaces(view, test, shape, b, out);
  }
  if (test && boxesHidden_ * kWorthCulling < boxesTested_) occlusionRest_ = kRestViews;
}

void SceneBatcher::SendBoxFaces(const CameraView& view, bool test, const MeshShape& shape, RenderBatch& batch,
                                ViewBatches& out) {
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
  for (const MeshShape::Box& box : shape.boxes)
    byDepth_.push_back({Vector3::Dot(box.bounds.center - eye, forward), &box});
  std::sort(byDepth_.begin(), byDepth_.end(),
            [](const BoxByDepth& a, const BoxByDepth& b) { return a.depth < b.depth; });
  for (const BoxByDepth& entry : byDepth_) {
    const MeshShape::Box& box = *entry.box;
    Vector3 lo = box.bounds.min(), hi = box.bounds.max();
    // The rasteriser draws the faces on the sides the eye is past: together they cover the box's
    // outline unless one of them is missing.
    const bool past[6] = {eye.x > hi.x, eye.x<lo.x, eye.y> hi.y, eye.y<lo.y, eye.z> hi.z, eye.z < lo.z};
    bool seesInside = false;
    for (int side = 0; side < 6; ++side) seesInside = seesInside || (past[side] && !(box.sides & (1u << side)));
    if (test) {
      ++boxesTested_;
      if (occlusion_.TestAndAdd(lo, hi, eye, !seesInside)) {
        ++boxesHidden_;
        continue;
      }
    }
    for (uint32_t k = box.firstFace; k < box.firstFace + box.faceCount; ++k) {
      const MeshShape::BoxFace& f = shape.boxFaces[k];
      float toward = (f.side % 2 == 0 ? 1.0f : -1.0f) * toSun[f.side / 2];
      if (past[f.side]) send(f.firstIndex, f.indexCount, toward >= -edgeOn);
    }
  }
  // Faces in no box are sent when they turn to the eye, or only plainly away: one seen edge on
  // may still show a sliver.
  for (uint32_t i : shape.looseFaces) {
    const MeshShape::Face& f = shape.faces[i];
    Vector3 toEye = eye - f.corners[0];
    if (Vector3::Dot(f.normal, toEye) >= -1e-4f * toEye.magnitude())
      send(f.firstIndex, f.indexCount(), Vector3::Dot(f.normal, toSun) >= -edgeOn);
  }
  // Those turned from the sun last, so they can be drawn without sampling its shadow.
  out.visibleIndices.insert(out.visibleIndices.end(), awayFromSun_.begin(), awayFromSun_.end());
  batch.awayFromSunIndexCount = static_cast<uint32_t>(awayFromSun_.size());
  batch.visibleIndexCount =
      static_cast<uint32_t>(out.visibleIndices.size()) - static_cast<uint32_t>(batch.firstVisibleIndex);
  out.triangles -= mesh.triangleCount() - static_cast<int>(batch.visibleIndexCount / 3);
}

}  // namespace gc
