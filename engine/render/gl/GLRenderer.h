#pragma once
#include <memory>

#include "engine/render/batching/FacingCull.h"
#include "engine/render/gl/GLOverlayPass.h"
#include "engine/render/gl/GLParticlePass.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLResourceCache.h"
#include "engine/render/gl/GLSceneProgram.h"
#include "engine/render/gl/GLSceneTarget.h"
#include "engine/render/gl/GLShadowMap.h"
#include "engine/render/gl/RasterProfile.h"
#include "engine/render/context/GraphicsContext.h"
#include "engine/render/frame/RenderServer.h"
#include "engine/render/batching/SceneBatcher.h"
#include "engine/render/shadows/ShadowCasterCache.h"
#include "engine/render/shadows/ShadowRows.h"
#include "engine/render/shadows/ShadowTexelRect.h"

namespace gc {

// The OpenGL 3.3 renderer: for each camera in depth order the sun's shadow maps, then opaque
// batches near to far, transparent batches far to near and particles; the interface last.
// It shows each frame in the window itself, once the next frame's first shadow map is sent.
// Whatever it does only for a software rasteriser (flushes, finishes, split draws) its
// RasterProfile decides; on a GPU each batch is one instanced draw.
class GLRenderer final : public RenderServer {
 public:
  // The context must be current and outlive the renderer. The profile is the context's own
  // unless one is given.
  explicit GLRenderer(GraphicsContext& context);
  GLRenderer(GraphicsContext& context, RasterProfile profile);
  ~GLRenderer() override;

  void Render(const RenderScene& scene) override;
  Image ReadPixels() override;
  const RenderStats& stats() const override { return stats_; }
  int width() const override { return context_.width(); }
  int height() const override { return context_.height(); }
  const RasterProfile& profile() const { return profile_; }

 private:
  // What every program of one camera's colour pass is given.
  struct CameraPass {
    uint64_t id = 0;
    unsigned features = 0;  // shadows and fog; each batch adds its texture and point lights
    Matrix4x4 viewProjection, shadowMatrix;
    Vector3 eye, forward, toSun;
    Color sunColor;
    float shadowStrength = 0.0f, normalOffset = 0.0f;
    const RenderEnvironment* environment = nullptr;
    const RenderCamera* camera = nullptr;
    Rect pixels;
    Viewpoint from;
    ScreenRows shadowRows;  // where the sun's shadow can fall; none when it casts none
  };
  const RenderLight* FindSun(const RenderScene& scene) const;
  // Works out the camera's views and draws its sun's map; false when it has no pixels.
  bool PrepareCamera(const RenderScene& scene, const RenderCamera& camera, const RenderLight* sun, CameraPass& pass);
  // The camera's colour pass, from the views its PrepareCamera left.
  void DrawCameraPass(const CameraPass& pass);
  // Shows the frame drawn by the last Render, if it is not shown yet.
  // Sizes the 3D view by the quality setting; true when it is drawn into the scene target.
  bool BeginSceneTarget(const RenderQuality& quality);
  void ShowLastFrame();
  // Draws the shadow casters into the shadow map; returns false when there is no shadow this view.
  bool DrawShadowMap(const RenderScene& scene, const RenderCamera& camera, float aspect, const RenderLight* sun,
                     Matrix4x4& lightViewProjection);
  // Draws the casters into the area of the map, over what it holds there or into it cleared.
  enum class MapStart { Cleared, AsItIs };
  void DrawCasters(const GLShadowMap& map, MapStart start, const ShadowTexelRect& area, const ViewBatches& casters,
                   const Matrix4x4& lightViewProjection, const Viewpoint& from);
  // Copies those texels of `from` into `to`, which has its size.
  static void CopyDepth(const GLShadowMap& from, const GLShadowMap& to, const ShadowTexelRect& texels);
  void FinishSampledMap();
  void Clear(const RenderCamera& camera, const RenderEnvironment& environment, const Rect& pixels);
  GLSceneProgram& SceneProgram(unsigned features);
  void SetPassUniforms(GLSceneProgram& program, const CameraPass& pass);
  void SetLightTable(const GLSceneProgram& program, const std::vector<RenderLight>& lights);
  void UploadInstances(const ViewBatches& view);
  // Draws `count` of the faces the batcher sent, from `first`, with the mesh's vertex array bound.
  void DrawVisibleFaces(const Mesh& mesh, uint32_t first, uint32_t count);
  // Colour passes choose the shader variant per batch; the shadow pass (null) keeps its own.
  int DrawBatches(const ViewBatches& view, const std::vector<RenderBatch>& batches, const CameraPass* pass,
                  const Viewpoint& from);
  // A batch that reaches this many rows past where the sun's shadow falls is drawn in parts, and
  // only its part in those rows samples the map.
  static constexpr float kShadowSplitRows = 32.0f;
  // A colour pass's batch, in as many draws as its shadow sampling needs; returns how many. These
  // split draws, which the profile turns on, are in GLRendererSplitDraws.cpp.
  int DrawLitBatch(const ViewBatches& view, const RenderBatch& b, const CameraPass& pass, const Viewpoint& from,
                   const GLSceneProgram*& current);
  int DrawByShadowRows(const ViewBatches& view, const RenderBatch& b, const ScreenRows& rows, const CameraPass& pass,
                       const Viewpoint& from, const GLSceneProgram*& current);
  int DrawSunwardFacesFirst(const RenderBatch& b, const CameraPass& pass, const GLSceneProgram*& current);
  int DrawFacingGroupsBySun(const ViewBatches& view, const RenderBatch& b, const CameraPass& pass,
                            const Viewpoint& from, const GLSceneProgram*& current);
  void UseSceneProgram(const RenderBatch& b, bool shadowed, const CameraPass& pass, const GLSceneProgram*& current);
  void DrawBatchGeometry(const ViewBatches& view, const RenderBatch& b, const Viewpoint& from);
  static void ScissorRows(const Rect& viewport, const ScreenRows& rows);
  // One instance of a mesh, leaving out its groups of faces that all turn away from the view.
  // Given the sun, only the groups that turn towards it (sunward) or all away from it; returns
  // whether it drew any.
  bool DrawFacing(const Mesh& mesh, const InstanceData& instance, const Viewpoint& from, const Viewpoint* sun = nullptr,
                  bool sunward = true);
  void SetBlend(RenderMode mode);

  GraphicsContext& context_;
  RasterProfile profile_;
  std::unique_ptr<GLResourceCache> cache_;
  std::unique_ptr<GLSceneProgram> scenePrograms_[GLSceneProgram::FeatureCount];
  std::unique_ptr<GLProgram> shadowProgram_;
  std::unique_ptr<GLOverlayPass> overlay_;
  std::unique_ptr<GLParticlePass> particles_;
  // The 3D view's size this frame and where it is drawn: the window, or the scene target when
  // the quality setting draws it smaller.
  int sceneWidth_ = 0, sceneHeight_ = 0;
  unsigned sceneFramebuffer_ = 0;
  GLSceneTarget sceneTarget_;
  GLShadowMap sampledMaps_[2];       // what the camera samples, every caster: each in turn
  int sampledMap_ = 0;               // the one drawn last
  bool sampledMapInFlight_ = false;  // drawn into since the rasteriser last finished
  GLShadowMap stillShadowMap_;       // what stands still, drawn again only when it changes
  ShadowCasterCache shadowCache_;
  ShadowCoverage shadowCoverage_;  // where the camera's receivers can be in shadow
  ViewBatches stillCasters_, movingCasters_;
  ShadowTexelRect unlikeStillMap_[2];  // where each sampled map may differ from the still one
  int shadowViewProj_ = -1;
  uint64_t passCount_ = 0;
  SceneBatcher batcher_;
  ViewBatches view_, shadowView_;
  unsigned instanceBuffer_ = 0;
  unsigned visibleIndexBuffer_ = 0;  // the faces left of meshes whose hidden faces were culled
  bool framePending_ = false;        // drawn and not yet shown
  RenderStats stats_;
};

}  // namespace gc
