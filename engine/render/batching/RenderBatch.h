#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/resources/Bounds.h"
#include "engine/render/batching/InstanceData.h"
#include "engine/render/batching/SortKey.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/frame/RenderLight.h"

namespace gc {

// Instances of one mesh with one texture and blending, drawn by one instanced call.
struct RenderBatch {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  uint64_t key = 0;     // what its instances share (SortKey): blending, glow, shadow, fog, winding
  int pointLights = 0;  // the most point and spot lights any of its instances adds up, pixel by pixel
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
  float nearestDepth = 0.0f;  // of its first instance
  Bounds bounds;              // round all its instances
  // A single instance whose hidden faces were culled draws only the indices from
  // ViewBatches::visibleIndices at firstVisibleIndex; -1 draws the whole mesh.
  int firstVisibleIndex = -1;
  uint32_t visibleIndexCount = 0;
  uint32_t awayFromSunIndexCount = 0;  // the last of those, of faces the sun cannot light

  RenderMode mode() const { return static_cast<RenderMode>(SortKey::kMode.Get(key)); }
  bool glow() const { return SortKey::Has(key, SortKey::kGlow); }  // emissive or unlit
  // Its surfaces take the sun's shadow, so its pixels sample the map.
  bool shadowed() const { return SortKey::Has(key, SortKey::kShadowed); }
  // Some of it lies where the fog has begun, so its pixels mix it in.
  bool fogged() const { return SortKey::Has(key, SortKey::kFogged); }
  // Placed mirrored: its faces wind the other way round on screen.
  bool mirrored() const { return SortKey::Has(key, SortKey::kMirrored); }
  // Lies flat under the camera's eye: drawn after what stands on it.
  bool flatBelowEye() const { return SortKey::Has(key, SortKey::kFlatBelowEye); }
};

// What one view (a camera, or the sun's shadow) draws this frame.
struct ViewBatches {
  std::vector<RenderBatch> opaque;
  std::vector<RenderBatch> transparent;  // far to near
  std::vector<InstanceData> instances;
  std::vector<RenderLight> lights;       // the point and spot lights instances refer to
  std::vector<uint32_t> visibleIndices;  // of batches whose hidden faces were culled
  int visibleItems = 0;
  int triangles = 0;
  // Around every visible surface that takes shadows; empty (no receivers) when receiverCount is 0.
  Bounds receivers;
  int receiverCount = 0;
  // The sun's view: around every caster it draws that stands higher than the lowest receiver;
  // empty when casterCount is 0.
  Bounds casters;
  int casterCount = 0;

  void Clear() {
    opaque.clear();
    transparent.clear();
    instances.clear();
    lights.clear();
    visibleIndices.clear();
    visibleItems = 0;
    triangles = 0;
    receivers = {};
    receiverCount = 0;
    casters = {};
    casterCount = 0;
  }
  const Bounds* receiverBounds() const { return receiverCount ? &receivers : nullptr; }
};

}  // namespace gc
