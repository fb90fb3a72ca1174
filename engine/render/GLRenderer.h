#pragma once
#include <memory>

#include "engine/render/GLOverlayPass.h"
#include "engine/render/GLParticlePass.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/GLShadowMap.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SceneBatcher.h"

namespace gc {

// The OpenGL 3.3 renderer: for each camera in depth order the sun's shadow map, then opaque
// batches near to far, transparent batches far to near and particles; the interface last.
class GLRenderer final : public RenderServer {
 public:
  // The context must be current and outlive the renderer.
  explicit GLRenderer(GraphicsContext& context);
  ~GLRenderer() override;

  void Render(const RenderScene& scene) override;
  Image ReadPixels() override;
  const RenderStats& stats() const override { return stats_; }
  int width() const override { return context_.width(); }
  int height() const override { return context_.height(); }

 private:
  struct SceneUniforms {
    int viewProj, shadowMatrix, shadowNormalOffset, mainTex, shadowMap, eye, sunDirection, sunColor, shadowStrength,
        ambientSky, ambientGround, fogColor, fog, lightPosRange, lightColor, lightSpot;
  };
  void FindUniforms();
  const RenderLight* FindSun(const RenderScene& scene) const;
  void DrawCamera(const RenderScene& scene, const RenderCamera& camera, const RenderLight* sun);
  // Draws the shadow casters into the shadow map; returns false when there is no shadow this view.
  bool DrawShadowMap(const RenderScene& scene, const RenderCamera& camera, float aspect, const RenderLight* sun,
                     Matrix4x4& lightViewProjection);
  void Clear(const RenderCamera& camera, const RenderEnvironment& environment, const Rect& pixels);
  void SetSceneUniforms(const RenderScene& scene, const RenderCamera& camera, const Matrix4x4& viewProjection,
                        const RenderLight* sun, bool shadowed, const Matrix4x4& lightViewProjection, float texel);
  void SetLightTable(const std::vector<RenderLight>& lights);
  void UploadInstances(const ViewBatches& view);
  int DrawBatches(const std::vector<RenderBatch>& batches);
  void SetBlend(RenderMode mode);

  GraphicsContext& context_;
  std::unique_ptr<GLResourceCache> cache_;
  std::unique_ptr<GLProgram> sceneProgram_, shadowProgram_;
  std::unique_ptr<GLOverlayPass> overlay_;
  std::unique_ptr<GLParticlePass> particles_;
  GLShadowMap shadowMap_;
  SceneUniforms uniforms_{};
  int shadowViewProj_ = -1;
  SceneBatcher batcher_;
  ViewBatches view_, shadowView_;
  unsigned instanceBuffer_ = 0;
  RenderStats stats_;
};

}  // namespace gc
