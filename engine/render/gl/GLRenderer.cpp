/*
 * Draws a scene through OpenGL. Each camera is first prepared, which culls its batches into view_
 * and draws the sun's casters into a depth map, and then drawn from what that left. The two steps
 * must alternate, because view_, shadowView_ and the instance buffer are shared by the cameras and
 * overwritten for the next one. The 3D view may go to a target of another size, stretched onto the
 * window before the interface is drawn over it. A finished frame stays pending until the next
 * Render shows it.
 */
#include "engine/render/gl/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/batching/CameraOrder.h"
#include "engine/render/resources/GpuResourceIds.h"
#include "engine/render/gl/ShaderCode.h"
#include "engine/render/shadows/ShadowFit.h"

namespace gc {

namespace {
// The scale applies before the shift: -1 becomes -0.5 + 0.5 = 0, and 1 becomes 0.5 + 0.5 = 1.
// Depth is mapped the same way, so it can be compared with what the map stores.
Matrix4x4 ShadowTextureMatrix(const Matrix4x4& lightViewProjection) {
  // From clip space (-1..1) to texture space (0..1).
  Matrix4x4 bias = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
  return bias * lightViewProjection;
}
}  // namespace

GLRenderer::GLRenderer(GraphicsContext& context) : GLRenderer(context, RasterProfile::For(context)) {}

GLRenderer::GLRenderer(GraphicsContext& context, RasterProfile profile) : context_(context), profile_(profile) {
  profile_.Start();
  cache_ = std::make_unique<GLResourceCache>();
  shadowProgram_ = std::make_unique<GLProgram>("shadow", ShaderCode::kShadowVertex, ShaderCode::kShadowFragment);
  overlay_ = std::make_unique<GLOverlayPass>();
  particles_ = std::make_unique<GLParticlePass>();
  shadowViewProj_ = shadowProgram_->Uniform("u_viewProj");
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &visibleIndexBuffer_);
}

// The programs and passes are released by their unique_ptrs after this body, so the context must
// stay current until the whole object is gone.
GLRenderer::~GLRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &visibleIndexBuffer_);
}

// The feature bits are the array index, so they must stay below FeatureCount. A variant is kept
// once built, so references to it remain valid while the renderer lives.
GLSceneProgram& GLRenderer::SceneProgram(unsigned features) {
  // Variants are compiled on first use.
  auto& slot = scenePrograms_[features];
  if (!slot) slot = std::make_unique<GLSceneProgram>(features);
  return *slot;
}

// Picks the strongest directional light. The comparison is strict, so of two equally strong lights
// the first in the list wins; the result is null when none has an intensity above zero.
const RenderLight* GLRenderer::FindSun(const RenderScene& scene) const {
  const RenderLight* sun = nullptr;
  for (const RenderLight& l : scene.lights)
    if (l.type == LightType::Directional && l.intensity > 0.0f && (!sun || l.intensity > sun->intensity)) sun = &l;
  return sun;
}

void GLRenderer::Render(const RenderScene& scene) {
  stats_ = {};
  // The released ids are taken once and given to both the GL cache and the batcher's shapes,
  // before this frame's items are batched.
  std::vector<uint64_t> released = GpuResourceIds::TakeReleased();
  cache_->Free(released);
  batcher_.shapes().Forget(released);
  batcher_.BeginFrame(scene.items);
  particles_->Prepare(scene.particles);
  stats_.particles = particles_->particleCount();
  const RenderLight* sun = FindSun(scene);
  // Must run before the cameras are chosen, since it sets the scene size that they and their pixel
  // rectangles are worked out from.
  bool scaled = BeginSceneTarget(scene.quality);

  std::vector<const RenderCamera*> cameras = CamerasToDraw(scene.cameras, sceneWidth_, sceneHeight_);

  glFrontFace(GL_CW);
  // The first camera's views and its sun's map are sent before the last frame is shown, so a
  // software rasteriser draws the map while it finishes that frame and the camera's pass need
  // not wait for it; and this frame's scripts and culling ran while it was still drawing.
  CameraPass pass;
  // Cameras without pixels are passed over here. If camera 0 has none and camera 1 is prepared,
  // next is 2, and the second loop goes on from there.
  size_t next = 0;
  bool prepared = false;
  while (next < cameras.size() && !prepared) prepared = PrepareCamera(scene, *cameras[next++], sun, pass);
  // The swap must come before the first draw into the window's framebuffer, which would overwrite
  // the frame still waiting there. It also runs when no camera was prepared, because the overlay
  // is drawn either way.
  ShowLastFrame();
  if (prepared) DrawCameraPass(pass);
  for (; next < cameras.size(); ++next)
    if (PrepareCamera(scene, *cameras[next], sun, pass)) DrawCameraPass(pass);

  // Stretching comes before the overlay, so the interface is drawn at the window's own resolution
  // and is not scaled with the scene.
  if (scaled) sceneTarget_.StretchOnto(context_.framebuffer(), width(), height());
  glBindFramebuffer(GL_FRAMEBUFFER, context_.framebuffer());
  stats_.overlayDrawCalls = overlay_->Draw(scene.overlay, *cache_, width(), height());
  stats_.drawCalls += stats_.overlayDrawCalls;
  stats_.culledItems = static_cast<int>(scene.items.size()) - batcher_.seenCount();
  glBindVertexArray(0);
  // The swap is left to the next Render, so the flush is what gets the queued commands going now.
  glFlush();
  framePending_ = true;
}

// Sizes are compared rather than the scale, so a scale that leaves both unchanged draws straight
// into the window's framebuffer and needs no stretch.
bool GLRenderer::BeginSceneTarget(const RenderQuality& quality) {
  sceneWidth_ = RenderQuality::Scaled(width(), quality.resolutionScale);
  sceneHeight_ = RenderQuality::Scaled(height(), quality.resolutionScale);
  stats_.sceneWidth = sceneWidth_;
  stats_.sceneHeight = sceneHeight_;
  bool scaled = sceneWidth_ != width() || sceneHeight_ != height();
  if (scaled) sceneTarget_.Resize(sceneWidth_, sceneHeight_);
  sceneFramebuffer_ = scaled ? sceneTarget_.framebuffer() : context_.framebuffer();
  // A sky the cameras leave uncovered is black, as it is on the window.
  if (scaled) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  return scaled;
}

// Does nothing before the first Render or when the last frame has been shown already, so a frame
// is never swapped twice.
void GLRenderer::ShowLastFrame() {
  if (!framePending_) return;
  context_.SwapBuffers();
  framePending_ = false;
  // The first camera's map was sent before this swap. When showing a frame also finishes the
  // rasteriser's work, DrawCameraPass need not finish that map again.
  if (profile_.ShowingFinishes(context_.isOffscreen())) sampledMapInFlight_ = false;
}

void GLRenderer::Clear(const RenderCamera& camera, const RenderEnvironment& environment, const Rect& px) {
  // glClear ignores the viewport, so the scissor is what keeps one camera from clearing the pixels
  // of another.
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
            static_cast<GLsizei>(px.height));
  // The depth mask applies to glClear too; with writes off, the depth clear would have no effect.
  glDepthMask(GL_TRUE);
  GLbitfield bits = 0;
  if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
    Color c = camera.clearFlags == CameraClearFlags::Skybox ? environment.skyColor : camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  // Flags that clear depth but not colour let a camera draw over the picture of an earlier one
  // without being hidden by its depths.
  if (camera.clearFlags != CameraClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
  if (bits) glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

bool GLRenderer::PrepareCamera(const RenderScene& scene, const RenderCamera& camera, const RenderLight* sun,
                               CameraPass& pass) {
  Rect px = camera.PixelRect(sceneWidth_, sceneHeight_);
  // Returns before the pass is touched, and also keeps a zero height out of the division below.
  if (px.width < 1.0f || px.height < 1.0f) return false;
  float aspect = px.width / px.height;
  const RenderEnvironment& env = scene.environment;
  // Render reuses one CameraPass for its cameras, so features and shadow values of the previous
  // one must be wiped.
  pass = {};
  // A fresh number for each pass tells UseSceneProgram which programs still hold the uniforms of
  // an earlier one.
  pass.id = ++passCount_;
  pass.camera = &camera;
  pass.pixels = px;
  pass.viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  pass.eye = camera.position;
  pass.forward = camera.rotation * Vector3::forward();
  pass.from = {pass.eye, pass.forward, camera.orthographic};
  pass.environment = &env;
  // Without a sun the direction is merely a valid one; the black colour is what stands for no
  // sunlight.
  pass.toSun = sun ? -sun->direction() : Vector3::up();
  pass.sunColor = sun ? sun->color * sun->intensity : Color::black();

  // The camera's view first: the shadow map covers only where its receivers are, and surfaces
  // no caster's shadow can reach are not receivers.
  // With shadows turned off the sun still lights the scene but casts nothing.
  const RenderLight* caster = scene.quality.shadows ? sun : nullptr;
  SceneBatcher::CameraView cameraView(camera, sceneWidth_, sceneHeight_, SceneBatcher::ShadowReach(caster, env));
  cameraView.fogFreeDepth = SceneBatcher::FogFreeDepth(env);
  if (!profile_.hiddenBoxesLeftOut()) cameraView.occlusionWidth = cameraView.occlusionHeight = 0;
  // A reach above zero is taken to mean that there is a sun, which is dereferenced below without
  // another check.
  if (cameraView.shadowReach > 0.0f) {
    if (profile_.sunwardFacesApart()) cameraView.toSun = -sun->direction();
    // The coverage must be filled in before Build receives the view that points to it.
    batcher_.CoverShadows(camera, sceneWidth_, sceneHeight_, *sun, env, shadowCoverage_);
    cameraView.shadowCoverage = &shadowCoverage_;
  }
  // Has to precede DrawShadowMap, which fits the sun's view to the receiver bounds this leaves in
  // view_.
  batcher_.Build(cameraView, scene.lights, view_);
  Matrix4x4 lightViewProjection;
  if (DrawShadowMap(scene, camera, aspect, caster, lightViewProjection)) {
    pass.features |= GLSceneProgram::Shadows;
    pass.shadowMatrix = ShadowTextureMatrix(lightViewProjection);
    pass.shadowStrength = Mathf::Clamp01(sun->shadowStrength);
    float texel = ShadowFit::TexelSize(camera, aspect, env.shadowDistance, env.shadowMapSize);
    // The offset is counted in shadow texels, so it grows with the shadow distance and shrinks
    // with a finer map. Where batches are split by rows, a map without casters gets a range that
    // starts and ends at the same row and is therefore empty.
    pass.normalOffset = texel * ShadowFit::kNormalOffsetTexels;
    // The lookup's offset and a texel either side of a shadow's edge, as the coverage grid allows.
    if (profile_.splitByShadowRows())
      pass.shadowRows = shadowView_.casterCount == 0
                            ? ScreenRows{px.y, px.y}
                            : ShadowRows(shadowView_.casters, sun->direction(), view_.receivers.min().y,
                                         texel * (ShadowFit::kNormalOffsetTexels + 2.0f), pass.viewProjection, px);
  }
  // The fog mode's number is stored in its own bits of the feature set, so UseSceneProgram can
  // mask it out for batches without fog.
  pass.features |= static_cast<unsigned>(env.fogMode) << GLSceneProgram::FogShift;

  // These counts are added up over the cameras; Render resets them at the start of a frame.
  stats_.visibleItems += view_.visibleItems;
  stats_.instances += static_cast<int>(view_.instances.size());
  stats_.triangles += view_.triangles;
  ++stats_.camerasDrawn;
  return true;
}

void GLRenderer::DrawCameraPass(const CameraPass& pass) {
  // The map must be complete before this pass samples it, unless the swap has already seen to
  // that.
  if (sampledMapInFlight_) FinishSampledMap();
  const Rect& px = pass.pixels;
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
             static_cast<GLsizei>(px.height));
  Clear(*pass.camera, *pass.environment, px);

  bool shadowed = pass.features & GLSceneProgram::Shadows;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowed ? sampledMaps_[sampledMap_].texture() : 0);
  // Unit 0 has to be active again, because DrawBatches binds each batch's own texture to whichever
  // unit is active.
  glActiveTexture(GL_TEXTURE0);
  // Uploaded here and not in PrepareCamera, because drawing the shadow casters fills the same
  // buffers with their own instances.
  UploadInstances(view_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  profile_.BeginPass();
  stats_.drawCalls += DrawBatches(view_, view_.opaque, &pass, pass.from);
  // Transparent batches are still tested against the opaque depths but write none, so they do not
  // hide one another.
  glDepthMask(GL_FALSE);
  stats_.drawCalls += DrawBatches(view_, view_.transparent, &pass, pass.from);
  glDisable(GL_BLEND);
  // Depth writes are switched on again so that the state does not leak into whatever is drawn
  // next.
  glDepthMask(GL_TRUE);
  stats_.drawCalls += particles_->Draw(*pass.camera, pass.viewProjection, *cache_);
}

bool GLRenderer::DrawShadowMap(const RenderScene& scene, const RenderCamera& camera, float aspect,
                               const RenderLight* sun, Matrix4x4& lightViewProjection) {
  const RenderEnvironment& env = scene.environment;
  // The matrix is left as it was in this case, so callers may use it only when the result is true.
  if (SceneBatcher::ShadowReach(sun, env) <= 0.0f) return false;
  SceneBatcher::ShadowView view(camera, sceneWidth_, sceneHeight_, *sun, env, view_.receiverBounds());
  lightViewProjection = view.viewProjection;
  batcher_.Build(view, shadowView_);

  bool soft = sun->shadows == LightShadows::Soft;
  // The sampled maps take turns, so that this frame's casters need not wait for the rasteriser
  // to finish with the map the last frame's camera samples.
  sampledMap_ ^= 1;
  GLShadowMap& map = sampledMaps_[sampledMap_];
  // A reference, so what is assigned below is remembered until this map's next turn, two shadow
  // draws later.
  ShadowTexelRect& unlike = unlikeStillMap_[sampledMap_];
  // Compared before Prepare is given the new resolution. A map of another size has nothing to
  // keep, so all of it counts as different.
  if (map.size() != view.resolution) unlike = ShadowTexelRect::Whole(view.resolution);
  map.Prepare(view.resolution, soft);
  // The sun counts as orthographic: its rays are parallel, so only its direction decides which
  // faces turn away.
  Viewpoint from{sun->position, sun->direction(), true};
  // While the sun's view moves with the camera every caster goes straight into the sampled map.
  if (!shadowCache_.Holds(lightViewProjection, view.resolution)) {
    DrawCasters(map, MapStart::Cleared, ShadowTexelRect::Whole(map.size()), shadowView_, lightViewProjection, from);
    // This map was not built from the still map, so its next turn must copy the whole of it if the
    // cache holds by then.
    unlike = ShadowTexelRect::Whole(view.resolution);
    sampledMapInFlight_ = true;
    return true;
  }
  // While it holds, the still casters' map is kept. The sampled map is brought back to it where
  // the two differ (where its last movers were: a plain memory copy for a software rasteriser)
  // and this frame's movers are added, so a pixel still samples one map.
  stillShadowMap_.Prepare(view.resolution, soft);
  // Sorts this frame's casters into still and moving ones and returns the texels where the kept
  // still map is out of date.
  ShadowTexelRect redraw =
      shadowCache_.Split(lightViewProjection, view.resolution, shadowView_, stillCasters_, movingCasters_);
  if (!redraw.empty()) {
    DrawCasters(stillShadowMap_, MapStart::Cleared, redraw, stillCasters_, lightViewProjection, from);
    // Both sampled maps are marked, not just the current one: the other was also built from the
    // old still map and must fetch these texels on its own turn.
    for (ShadowTexelRect& r : unlikeStillMap_) r = ShadowTexelRect::Union(r, redraw);
  }
  // Must be read before unlike is replaced below. With nothing to copy and no movers, the map
  // already holds the right depths and needs no finish.
  bool changed = !unlike.empty() || !movingCasters_.instances.empty();
  // The copy comes before the movers, since it would otherwise erase them. If a mover covered
  // columns 10 to 20 on this map's last turn and now covers 12 to 22, the copy restores 10 to 20,
  // the draw adds 12 to 22, and those become the new difference.
  CopyDepth(stillShadowMap_, map, unlike);
  DrawCasters(map, MapStart::AsItIs, ShadowTexelRect::Whole(map.size()), movingCasters_, lightViewProjection, from);
  unlike = ShadowTexelRect::Covered(movingCasters_, lightViewProjection, view.resolution);
  if (changed) sampledMapInFlight_ = true;
  return true;
}

void GLRenderer::FinishSampledMap() {
  profile_.FinishMap();
  sampledMapInFlight_ = false;
}

void GLRenderer::CopyDepth(const GLShadowMap& from, const GLShadowMap& to, const ShadowTexelRect& texels) {
  if (texels.empty()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer());
  // A blit is clipped by the scissor of the draw framebuffer, so a rectangle left over from
  // earlier would cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  // Equal corners on both sides make this a copy without scaling. GL accepts only nearest
  // filtering for depth, and both maps must have the same depth format.
  glBlitFramebuffer(texels.x0, texels.y0, texels.x1, texels.y1, texels.x0, texels.y0, texels.x1, texels.y1,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer());
}

void GLRenderer::DrawCasters(const GLShadowMap& map, MapStart start, const ShadowTexelRect& area,
                             const ViewBatches& casters, const Matrix4x4& lightViewProjection, const Viewpoint& from) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer());
  glViewport(0, 0, map.size(), map.size());
  glDepthMask(GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  // Limits the clear to the area, so a partial redraw of the still map leaves the depths around it
  // alone.
  glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
  if (start == MapStart::Cleared) glClear(GL_DEPTH_BUFFER_BIT);
  // The border texels keep the cleared depth, so whatever lies off the map samples as lit.
  ShadowTexelRect inside{std::max(area.x0, 1), std::max(area.y0, 1), std::min(area.x1, map.size() - 1),
                         std::min(area.y1, map.size() - 1)};
  // The clear has already happened, so a view without casters still ends up with an empty map and
  // not with old shadows.
  if (casters.instances.empty() || inside.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  shadowProgram_->Use();
  glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, lightViewProjection.m);
  // For a whole map of 1024 texels this draws columns 1 to 1022, which is a start of 1 and a width
  // of 1023 - 1 = 1022.
  glScissor(inside.x0, inside.y0, inside.x1 - inside.x0, inside.y1 - inside.y0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Faces turned from the sun are left out: half the fill, and the offsets keep lit faces clean.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on steep faces, so a lit surface does not
  // shadow itself. It is switched off again below because colour passes must keep their true
  // depths.
  glPolygonOffset(1.5f, 3.0f);
  UploadInstances(casters);
  // A null pass makes DrawBatches skip textures and scene programs and keep the shadow program
  // bound above.
  int draws = DrawBatches(casters, casters.opaque, nullptr, from);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  stats_.shadowDrawCalls += draws;
  stats_.drawCalls += draws;
}

// glUniform calls act on the program in use, so Use must have been called on this one first.
void GLRenderer::SetPassUniforms(GLSceneProgram& program, const CameraPass& pass) {
  const RenderEnvironment& env = *pass.environment;
  const GLSceneProgram::Uniforms& u = program.uniforms();
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, pass.viewProjection.m);
  glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, pass.shadowMatrix.m);
  glUniform1f(u.shadowNormalOffset, pass.normalOffset);
  glUniform1f(u.shadowStrength, pass.shadowStrength);
  glUniform3f(u.eye, pass.eye.x, pass.eye.y, pass.eye.z);
  glUniform3f(u.eyeForward, pass.forward.x, pass.forward.y, pass.forward.z);
  glUniform3f(u.sunDirection, pass.toSun.x, pass.toSun.y, pass.toSun.z);
  glUniform3f(u.sunColor, pass.sunColor.r, pass.sunColor.g, pass.sunColor.b);
  glUniform3f(u.ambientSky, env.ambientSkyColor.r, env.ambientSkyColor.g, env.ambientSkyColor.b);
  glUniform3f(u.ambientGround, env.ambientGroundColor.r, env.ambientGroundColor.g, env.ambientGroundColor.b);
  glUniform3f(u.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
  glUniform4f(u.fog, static_cast<float>(env.fogMode), env.fogStartDistance, env.fogEndDistance, env.fogDensity);
  // The numbers are texture units and must match DrawCameraPass, which puts the shadow map on unit
  // 1 and leaves unit 0 for the batch's texture.
  glUniform1i(u.mainTex, 0);
  glUniform1i(u.shadowMap, 1);
  if (program.features() & GLSceneProgram::PointLights) SetLightTable(program, view_.lights);
  program.pass = pass.id;
}

void GLRenderer::SetLightTable(const GLSceneProgram& program, const std::vector<RenderLight>& lights) {
  if (lights.empty()) return;
  float posRange[SceneBatcher::kMaxViewLights * 4], color[SceneBatcher::kMaxViewLights * 4],
      spot[SceneBatcher::kMaxViewLights * 4];
  // The arrays hold kMaxViewLights entries of four floats, so lights past that number are left
  // out.
  int n = static_cast<int>(std::min<size_t>(lights.size(), SceneBatcher::kMaxViewLights));
  for (int i = 0; i < n; ++i) {
    const RenderLight& l = lights[static_cast<size_t>(i)];
    Vector3 d = l.direction();
    bool isSpot = l.type == LightType::Spot;
    // spotAngle is the full cone in degrees. At 60 the edge lies 30 degrees from the axis, a
    // cosine of about 0.866, and the fade starts at 24 degrees, about 0.914.
    float outer = std::cos(l.spotAngle * 0.5f * Mathf::Deg2Rad);
    // The cone fades over its outer fifth.
    float inner = std::cos(l.spotAngle * 0.4f * Mathf::Deg2Rad);
    float* p = posRange + i * 4;
    float* c = color + i * 4;
    float* s = spot + i * 4;
    p[0] = l.position.x, p[1] = l.position.y, p[2] = l.position.z, p[3] = std::max(l.range, 0.001f);
    c[0] = l.color.r * l.intensity, c[1] = l.color.g * l.intensity, c[2] = l.color.b * l.intensity, c[3] = inner;
    // No cosine is as low as -2, so a light that is not a spot gets a limit that every direction
    // passes.
    s[0] = d.x, s[1] = d.y, s[2] = d.z, s[3] = isSpot ? outer : -2.0f;
  }
  glUniform4fv(program.uniforms().lightPosRange, n, posRange);
  glUniform4fv(program.uniforms().lightColor, n, color);
  glUniform4fv(program.uniforms().lightSpot, n, spot);
}

void GLRenderer::UploadInstances(const ViewBatches& view) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // This replaces the whole buffer, so batches may be drawn only from the view uploaded last;
  // their instance numbers mean nothing in another.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.instances.size() * sizeof(InstanceData)),
               view.instances.data(), GL_STREAM_DRAW);
  if (view.visibleIndices.empty()) return;
  // Through the copy target: the element target belongs to whichever vertex array is bound.
  glBindBuffer(GL_COPY_WRITE_BUFFER, visibleIndexBuffer_);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(view.visibleIndices.size() * sizeof(uint32_t)),
               view.visibleIndices.data(), GL_STREAM_DRAW);
}

void GLRenderer::DrawVisibleFaces(const Mesh& mesh, uint32_t first, uint32_t count) {
  // The plain draw reads instance 0, which DrawBatches has made the batch's first through its
  // attribute offsets. A start of 300 indices becomes a byte offset of 1200.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, visibleIndexBuffer_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
  // The element buffer is part of the bound vertex array. Without putting the mesh's own back, its
  // later draws would read the visible faces as their indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cache_->MeshIndexBuffer(mesh));
}

// Both blended modes weigh the source by its alpha; additive keeps all of what lies behind, so it
// can only brighten.
void GLRenderer::SetBlend(RenderMode mode) {
  if (mode == RenderMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == RenderMode::Additive)
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

int GLRenderer::DrawBatches(const ViewBatches& view, const std::vector<RenderBatch>& batches, const CameraPass* pass,
                            const Viewpoint& from) {
  int draws = 0;
  // Starts at null on each call, so the first lit batch binds its program whatever was in use
  // before.
  const GLSceneProgram* current = nullptr;
  for (const RenderBatch& b : batches) {
    if (b.firstVisibleIndex >= 0 && b.visibleIndexCount == 0) continue;  // every face hidden
    // A mirrored placing turns the winding round: its outside still faces out.
    glFrontFace(b.mirrored() ? GL_CCW : GL_CW);
    glBindVertexArray(cache_->MeshVertexArray(*b.mesh));
    // Attribute pointers remember the buffer bound when they are set, and that binding is not part
    // of the vertex array, so it is made afresh for each batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Moving the attribute start to the batch's first instance lets every draw count its instances
    // from zero.
    size_t base = static_cast<size_t>(b.firstInstance) * sizeof(InstanceData);
    // Attributes 4-7: the model matrix columns; 8-11: colour, glow, texture transform, lights.
    for (int a = 0; a < 8; ++a) {
      glEnableVertexAttribArray(static_cast<GLuint>(4 + a));
      // Each attribute is four floats, 16 bytes: a = 3 sets attribute 7 at byte 48 of the
      // instance. The field order of InstanceData must therefore match these eight slots.
      glVertexAttribPointer(static_cast<GLuint>(4 + a), 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<const void*>(base + static_cast<size_t>(a) * 16));
      glVertexAttribDivisor(static_cast<GLuint>(4 + a), 1);
    }
    SetBlend(b.mode());
    if (!pass) {
      DrawBatchGeometry(view, b, from);
      ++draws;
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, cache_->TextureObject(b.texture));
    draws += DrawLitBatch(view, b, *pass, from, current);
    // The profile is told the triangles of the batch: three visible indices make one, otherwise
    // the mesh's count times its instances.
    profile_.Sent(b.firstVisibleIndex >= 0 ? static_cast<int>(b.visibleIndexCount / 3)
                                           : b.mesh->triangleCount() * static_cast<int>(b.instanceCount));
  }
  // The last batch may have been mirrored, and code outside this loop expects clockwise fronts.
  glFrontFace(GL_CW);
  return draws;
}

void GLRenderer::UseSceneProgram(const RenderBatch& b, bool shadowed, const CameraPass& pass,
                                 const GLSceneProgram*& current) {
  // The batch says whether its pixels sample the shadow map, mix in the fog and how many
  // lights they add up.
  unsigned features = pass.features | GLSceneProgram::PointLightsFor(b.pointLights);
  // Clearing bits the batch does not need selects a cheaper variant, even though the pass itself
  // has shadows or fog.
  if (!shadowed) features &= ~unsigned(GLSceneProgram::Shadows);
  if (!b.fogged()) features &= ~unsigned(GLSceneProgram::FogMask);
  GLSceneProgram& program =
      SceneProgram(features | (b.texture ? GLSceneProgram::Texture : 0u) | (b.glow() ? GLSceneProgram::Glow : 0u) |
                   (b.mesh->flatFaces() ? GLSceneProgram::FlatFaces : 0u));
  // Neighbouring batches with the same variant skip the program change altogether.
  if (&program == current) return;
  program.Use();
  // The pass uniforms stay in the program, so they are sent only on its first use in a pass.
  // Coming back to it after another variant costs just the bind.
  if (program.pass != pass.id) SetPassUniforms(program, pass);
  current = &program;
}

// Expects the mesh's vertex array and the instance attributes as DrawBatches has set them. Visible
// faces are tested for first because their indices are in the shared buffer, not in the mesh's
// own.
void GLRenderer::DrawBatchGeometry(const ViewBatches& view, const RenderBatch& b, const Viewpoint& from) {
  // A single instance (a city block, say) takes the plain path, which a software rasteriser runs
  // faster, without the groups of faces turned away from the view.
  if (b.firstVisibleIndex >= 0)
    DrawVisibleFaces(*b.mesh, static_cast<uint32_t>(b.firstVisibleIndex), b.visibleIndexCount);
  else if (b.instanceCount == 1 && profile_.facingGroupsLeftOut())
    DrawFacing(*b.mesh, view.instances[b.firstInstance], from);
  else
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(b.mesh->indices().size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(b.instanceCount));
}

// Works after Render because that frame has not been swapped yet; a swap would leave the back
// buffer's contents undefined.
Image GLRenderer::ReadPixels() {
  Image image(width(), height());
  glBindFramebuffer(GL_FRAMEBUFFER, context_.framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  // GL returns the bottom row first, while the image is wanted with the top row first.
  image.FlipVertically();
  // The frame is opaque, whatever blending left in the alpha channel.
  for (size_t i = 3; i < image.pixels().size(); i += 4) image.pixels()[i] = 255;
  return image;
}

}  // namespace gc
