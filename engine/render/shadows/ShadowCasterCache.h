#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Matrix4x4.h"
#include "engine/render/batching/RenderBatch.h"
#include "engine/render/shadows/ShadowTexelRect.h"

namespace gc {

// Keeps the sun's shadow of what stands still in a map of its own, drawn again only when the
// sun's view moves or something in it changes; each frame starts from a copy of it and adds what
// moves. When a still caster moves off or goes, only the texels it covered are drawn again.
// A caster counts as still once it has been unchanged (same mesh, same place) for a while.
class ShadowCasterCache {
 public:
  // Frames a caster stays put before the still map is redrawn to hold it.
  static constexpr int kSettleFrames = 30;

  // Splits this frame's casters into the still map's (`still`) and the moving ones (`moving`,
  // drawn every frame). Returns the texels of the still map to clear and draw `still` into
  // again: the whole map, where still casters were that have moved off, or none.
  ShadowTexelRect Split(const Matrix4x4& lightViewProjection, int resolution, const ViewBatches& casters,
                        ViewBatches& still, ViewBatches& moving);
  // Whether the sun's view is the one of the frame before. While it moves with the camera a
  // still map would be drawn anew every frame anyway, so it is forgotten, and the caller draws
  // every caster into one map.
  bool Holds(const Matrix4x4& lightViewProjection, int resolution);

 private:
  static uint64_t KeyOf(const RenderBatch& batch, const InstanceData& instance);
  ShadowTexelRect ToRedraw(const Matrix4x4& lightViewProjection, int resolution, const ViewBatches& casters);
  bool SomethingSettled() const;

  bool valid_ = false;
  Matrix4x4 lightViewProjection_;  // of the still map
  int resolution_ = 0;
  Matrix4x4 lastView_;  // of the frame before
  int lastResolution_ = 0;
  int framesSinceDrawn_ = 0;
  std::unordered_map<uint64_t, ShadowTexelRect> drawn_;  // the casters in the still map, and their texels
  std::unordered_set<uint64_t> previous_;                // every caster of the last frame
  std::unordered_set<uint64_t> current_;
};

}  // namespace gc
