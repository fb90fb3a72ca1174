#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/resources/Bounds.h"
#include "engine/render/frame/DrawItem.h"
#include "engine/render/batching/Frustum.h"
#include "engine/render/batching/MeshShapeCache.h"
#include "engine/render/batching/OcclusionBuffer.h"
#include "engine/render/batching/RenderBatch.h"
#include "engine/render/batching/SortKey.h"
#include "engine/render/frame/RenderCamera.h"
#include "engine/render/frame/RenderEnvironment.h"
#include "engine/render/frame/RenderLight.h"
#include "engine/render/shadows/ShadowCoverage.h"

namespace gc {

// The CPU half of drawing: culls a frame's items against a view, picks the nearest lights
// for each and groups what is left into instanced batches (one per mesh, texture and blend).
class SceneBatcher {
 public:
  static constexpr int kMaxViewLights = 32;
  static constexpr int kLightsPerInstance = 4;

  // Takes the frame's items and works out their world bounds, once for every view.
  void BeginFrame(const std::vector<DrawItem>& items);

  // How small a thing may be and still be drawn, and how big a pixel is, measured from the
  // camera (for the sun's view of what it sees too).
  struct Detail {
    Vector3 eye;
    Vector3 forward = Vector3::forward();
    // An item whose bounding radius is under minRadius + minRadiusPerDepth * depth (about a
    // pixel, or a shadow texel) is not drawn.
    float minRadius = 0.0f;
    float minRadiusPerDepth = 0.0f;
    // One of the camera's pixels spans pixelSize + pixelSizePerDepth * depth metres of a surface
    // facing it at that depth (more of one seen aslant): how small a mesh looks, for its stand-ins,
    // and whether textures blur into one colour.
    float pixelSize = 0.0f;
    float pixelSizePerDepth = 0.0f;
  };
  // What every view has: where it looks from and which layers it draws.
  struct View {
    Matrix4x4 viewProjection;
    Vector3 eye;
    Vector3 forward = Vector3::forward();
    uint32_t cullingMask = 0xffffffffu;
    Detail detail;
  };
  // A camera's view of a screen of this size.
  struct CameraView : View {
    CameraView() = default;
    CameraView(const RenderCamera& camera, int screenWidth, int screenHeight, float shadowReach = 0.0f);
    // Surfaces wholly farther along it than this take no shadow, and their pixels skip the
    // shadow map; 0 when the sun casts none.
    float shadowReach = 0.0f;
    // Where the sun's shadow can fall; surfaces it cannot reach skip the map.
    const ShadowCoverage* shadowCoverage = nullptr;
    // Surfaces wholly nearer than this show no fog (linear fog that has not begun), so their
    // pixels skip it.
    float fogFreeDepth = -std::numeric_limits<float>::infinity();
    // A perspective camera's viewport in pixels: single meshes of boxes (a city block) send only
    // the faces the eye sees, box by box near first, leaving out boxes nearer ones hide. 0 draws
    // them whole.
    int occlusionWidth = 0;
    int occlusionHeight = 0;
    // Towards the sun that casts shadows (zero for none): the faces of those meshes that turn
    // from it are sent apart, to be drawn without its shadow map.
    Vector3 toSun;
  };
  // The sun's view for the shadow casters of what `camera` sees: only opaque casters, grouped by
  // mesh alone. With the camera view's receiver bounds, the map covers only where they are.
  struct ShadowView : View {
    ShadowView() = default;
    ShadowView(const RenderCamera& camera, int screenWidth, int screenHeight, const RenderLight& sun,
               const RenderEnvironment& environment, const Bounds* receivers = nullptr);
    int resolution = 0;  // texels a side of the map it is drawn into
    // A caster nowhere higher than the lowest receiver shades none, so it is drawn but left out
    // of the box round the casters (flat ground that casts, say).
    float lowestReceiver = -std::numeric_limits<float>::infinity();
  };
  // Items whose bounding radius covers less than this many pixels (or shadow texels) are skipped.
  static constexpr float kDetailPixels = 0.75f;
  // Casters smaller than this on screen cast no shadow: theirs would be as small.
  static constexpr float kShadowDetailPixels = 2.0f;
  // How far along a camera's view surfaces take the sun's shadow: the environment's shadow
  // distance while the sun casts a shadow map at all, else 0.
  static float ShadowReach(const RenderLight* sun, const RenderEnvironment& environment);
  // How far along a camera's view the environment's fog has not yet begun: to where linear fog
  // starts (or ends, if set nearer), else nowhere.
  static float FogFreeDepth(const RenderEnvironment& environment);
  void Build(const CameraView& view, const std::vector<RenderLight>& sceneLights, ViewBatches& out);
  void Build(const ShadowView& view, ViewBatches& out);
  // Where this frame's shadow casters (opaque, casting, on the layers of `cullingMask`) can shade
  // what lies beyond them from the sun, with `margin` metres about each.
  void CoverShadows(const RenderLight& sun, uint32_t cullingMask, float margin, ShadowCoverage& out);
  // The same for what `camera` sees of the sun's shadow map, with the margin its texels and
  // lookup offsets need.
  void CoverShadows(const RenderCamera& camera, int screenWidth, int screenHeight, const RenderLight& sun,
                    const RenderEnvironment& environment, ShadowCoverage& out);

  // Whether the item of that index was inside any view built this frame.
  bool WasSeen(size_t index) const { return seen_[index] != 0; }
  int seenCount() const;
  const std::vector<Bounds>& worldBounds() const { return bounds_; }
  // The shapes of the meshes of boxes its culling looked at (and the renderer's split draws).
  MeshShapeCache& shapes() { return shapes_; }

 private:
  static Detail DetailOf(const RenderCamera& camera, float viewportHeight, float pixels, float minRadius = 0.0f);
  struct SortEntry {
    const Mesh* mesh;        // the level of detail drawn
    const Texture* texture;  // sampled; null for none, or for one far enough to show one colour
    uint64_t key;            // SortKey
    float depth;
    uint32_t index;
  };
  // The level of detail the view draws of item i, or null when it draws none of it.
  const Mesh* VisibleLevel(size_t i, const View& view, const Frustum& frustum, bool casters) const;
  void AddCaster(size_t i, const Mesh& mesh, const ShadowView& view, ViewBatches& out);
  void AddSeen(size_t i, const Mesh& mesh, const CameraView& view, ViewBatches& out);
  void Sort(ViewBatches& out, bool shadow);
  void SelectLights(const View& view, const Frustum& frustum, const std::vector<RenderLight>& sceneLights,
                    ViewBatches& out) const;
  void Emit(const SortEntry& e, bool shadow, ViewBatches& out) const;
  // Sends of each single box mesh (a city block) the faces the eye sees, box by box near first,
  // leaving out the boxes nearer ones hide; near batches first, so what they hide is known when
  // the far ones come.
  void CullHiddenBoxes(const CameraView& view, ViewBatches& out);
  // One batch's faces; untested (`test` false), no box counts as hidden.
  void SendBoxFaces(const CameraView& view, bool test, const MeshShape& shape, RenderBatch& batch, ViewBatches& out);
  // Returns how many it picked.
  int PickLights(const Bounds& b, const std::vector<RenderLight>& lights, float out[4]) const;

  const std::vector<DrawItem>* items_ = nullptr;
  std::vector<Bounds> bounds_;
  std::vector<uint8_t> seen_;
  std::vector<SortEntry> opaque_, transparent_;
  std::vector<Bounds> casterBounds_;
  OcclusionBuffer occlusion_;
  MeshShapeCache shapes_;
  // Testing for hidden boxes pays while at least one in kWorthCulling of those tested is hidden;
  // when fewer are, the next kRestViews camera views skip it and send every box.
  static constexpr int kWorthCulling = 4;
  static constexpr int kRestViews = 15;
  int occlusionRest_ = 0;
  int boxesTested_ = 0, boxesHidden_ = 0;
  struct BoxByDepth {
    float depth;
    const MeshShape::Box* box;
  };
  std::vector<BoxByDepth> byDepth_;
  std::vector<uint32_t> awayFromSun_;  // the batch at hand's faces turned from the sun
};

}  // namespace gc
