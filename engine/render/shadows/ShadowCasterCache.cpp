/*
 * Sorts shadow casters into still and moving ones by comparing keys between frames. Split first
 * lets ToRedraw collect this frame's keys and choose the texels to redraw, then rebuilds drawn_ if
 * that is the whole map, and finally deals each instance to one of the two outputs. Holds compares
 * the view with the last one it was given and, on a change, makes the next Split redraw
 * everything.
 */
#include "engine/render/shadows/ShadowCasterCache.h"

#include <cstring>

namespace gc {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

void Append(const RenderBatch& batch, const InstanceData& instance, ViewBatches& out) {
  // A new batch starts when the mesh changes or the last batch no longer ends where the instances
  // do. If the third of five instances moves, the still output keeps one batch of four.
  if (out.opaque.empty() || out.opaque.back().mesh != batch.mesh ||
      out.opaque.back().firstInstance + out.opaque.back().instanceCount != out.instances.size()) {
    RenderBatch b = batch;
    b.firstInstance = static_cast<uint32_t>(out.instances.size());
    b.instanceCount = 0;
    out.opaque.push_back(b);
  }
  out.opaque.back().instanceCount++;
  out.instances.push_back(instance);
  out.triangles += batch.mesh->triangleCount();
}
}  // namespace

// The mesh version and the exact bits of the matrix go in, so new geometry or the smallest shift
// makes a different caster.
uint64_t ShadowCasterCache::KeyOf(const RenderBatch& batch, const InstanceData& instance) {
  uint64_t h = Mix(batch.mesh->id(), batch.mesh->version());
  for (float f : instance.model) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = Mix(h, bits);
  }
  return h;
}

bool ShadowCasterCache::Holds(const Matrix4x4& lightViewProjection, int resolution) {
  bool held = resolution == lastResolution_ &&
              std::memcmp(lightViewProjection.m, lastView_.m, sizeof lightViewProjection.m) == 0;
  lastView_ = lightViewProjection;
  lastResolution_ = resolution;
  if (!held) valid_ = false;
  return held;
}

ShadowTexelRect ShadowCasterCache::ToRedraw(const Matrix4x4& lightViewProjection, int resolution,
                                            const ViewBatches& casters) {
  current_.clear();
  for (const RenderBatch& b : casters.opaque)
    for (uint32_t i = 0; i < b.instanceCount; ++i) current_.insert(KeyOf(b, casters.instances[b.firstInstance + i]));
  ++framesSinceDrawn_;
  ShadowTexelRect whole = ShadowTexelRect::Whole(resolution);
  if (!valid_ || resolution != resolution_ ||
      std::memcmp(lightViewProjection.m, lightViewProjection_.m, sizeof lightViewProjection.m))
    return whole;
  ShadowTexelRect departed;
  for (auto at = drawn_.begin(); at != drawn_.end();) {
    if (current_.count(at->first)) {
      ++at;
      continue;
    }
    // Erasing the departed caster while joining its texels keeps it from being asked for again
    // next frame.
    departed = ShadowTexelRect::Union(departed, at->second);
    at = drawn_.erase(at);
  }
  // Departures come before settling, so this frame redraws just their texels and newly settled
  // casters wait.
  if (!departed.empty()) return departed;
  if (framesSinceDrawn_ >= kSettleFrames && SomethingSettled()) return whole;
  return {};
}

bool ShadowCasterCache::SomethingSettled() const {
  // One unchanged frame is enough here; the wait comes from the frame count checked by the caller.
  for (uint64_t key : current_)
    if (!drawn_.count(key) && previous_.count(key)) return true;
  return false;
}

ShadowTexelRect ShadowCasterCache::Split(const Matrix4x4& lightViewProjection, int resolution,
                                         const ViewBatches& casters, ViewBatches& still, ViewBatches& moving) {
  ShadowTexelRect redraw = ToRedraw(lightViewProjection, resolution, casters);
  bool whole = redraw == ShadowTexelRect::Whole(resolution);
  if (whole) {
    // Whatever was here last frame too goes into the still map.
    drawn_.clear();
    // On the first frame previous_ is empty, so everything is moving. Thirty calls later, casters
    // that kept their keys settle and the whole map is drawn with them. Their texels are filled in
    // below, where the instance is at hand.
    for (uint64_t key : current_)
      if (previous_.count(key)) drawn_.emplace(key, ShadowTexelRect{});
    valid_ = true;
    lightViewProjection_ = lightViewProjection;
    resolution_ = resolution;
    framesSinceDrawn_ = 0;
  }
  still.Clear();
  moving.Clear();
  for (const RenderBatch& b : casters.opaque)
    for (uint32_t i = 0; i < b.instanceCount; ++i) {
      const InstanceData& instance = casters.instances[b.firstInstance + i];
      auto in = drawn_.find(KeyOf(b, instance));
      if (in == drawn_.end()) {
        Append(b, instance, moving);
        continue;
      }
      // Rectangles from an earlier whole redraw stay right, because a new view or resolution
      // forces another one.
      if (whole) in->second = ShadowTexelRect::Covered(*b.mesh, instance, lightViewProjection, resolution);
      Append(b, instance, still);
    }
  // This frame's keys become the last frame's; the old set is emptied at the next ToRedraw.
  std::swap(previous_, current_);
  return redraw;
}

}  // namespace gc
