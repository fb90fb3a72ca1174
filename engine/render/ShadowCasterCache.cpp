/*
 * Splits shadow casters into still ones, whose depth can be kept between frames, and moving ones.
 * Each caster is reduced to a key, and three sets of keys carry the state: this frame's, the
 * previous frame's and those in the still map. Split compares them, decides whether the still map
 * must be redrawn, sorts the casters and then makes this frame's keys the previous ones. It should
 * therefore run once per frame.
 */
#include "engine/render/ShadowCasterCache.h"

#include <cstring>

namespace gc {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// Neighbouring batches of one mesh merge and keep the first one's other fields. When the mesh
// changes with 5 instances already stored, the new batch starts at firstInstance 5.
void Append(const RenderBatch& batch, const InstanceData& instance, ViewBatches& out) {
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

// The matrix is hashed by its exact bits, so the slightest movement, or new geometry through the
// version, makes a different key.
uint64_t ShadowCasterCache::KeyOf(const RenderBatch& batch, const InstanceData& instance) {
  uint64_t h = Mix(batch.mesh->id(), batch.mesh->version());
  for (float f : instance.model) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = Mix(h, bits);
  }
  return h;
}

// Compares with the view of the last call, not the one last drawn; a change also forces the next
// NeedsRedraw to return true.
bool ShadowCasterCache::Holds(const Matrix4x4& lightViewProjection, int resolution) {
  bool held = resolution == lastResolution_ &&
              std::memcmp(lightViewProjection.m, lastView_.m, sizeof lightViewProjection.m) == 0;
  lastView_ = lightViewProjection;
  lastResolution_ = resolution;
  if (!held) valid_ = false;
  return held;
}

bool ShadowCasterCache::NeedsRedraw(const Matrix4x4& lightViewProjection, int resolution,
                                    const ViewBatches& casters) {
  // Filled before any early return, because Split relies on current_ whatever the answer is.
  current_.clear();
  for (const RenderBatch& b : casters.opaque)
    for (uint32_t i = 0; i < b.instanceCount; ++i) current_.insert(KeyOf(b, casters.instances[b.firstInstance + i]));
  ++framesSinceDrawn_;
  if (!valid_ || resolution != resolution_ || std::memcmp(lightViewProjection.m, lightViewProjection_.m, sizeof lightViewProjection.m))
    return true;
  for (uint64_t key : drawn_)
    if (!current_.count(key)) return true;  // a still caster moved or went
  // Newly settled casters wait until kSettleFrames calls have passed since the last redraw, so a
  // stream of them cannot force one every frame. Until then they count as moving.
  if (framesSinceDrawn_ < kSettleFrames) return false;
  for (uint64_t key : current_)
    if (!drawn_.count(key) && previous_.count(key)) return true;  // something has settled
  return false;
}

bool ShadowCasterCache::Split(const Matrix4x4& lightViewProjection, int resolution, const ViewBatches& casters,
                              ViewBatches& still, ViewBatches& moving) {
  bool redraw = NeedsRedraw(lightViewProjection, resolution, casters);
  if (redraw) {
    // Whatever was here last frame too goes into the still map.
    drawn_.clear();
    for (uint64_t key : current_)
      if (previous_.count(key)) drawn_.insert(key);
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
      Append(b, instance, drawn_.count(KeyOf(b, instance)) ? still : moving);
    }
  // Must come after drawn_ is rebuilt, which needs the old previous_.
  std::swap(previous_, current_);
  return redraw;
}

}  // namespace gc
