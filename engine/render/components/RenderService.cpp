/*
 * Keeps lists of the live render components and runs two world systems over them each frame.
 * Animate steps the particles and then the renderers; RenderFrame rebuilds the scene from all the
 * lists and hands it to the server. The lists hold raw pointers that the components add and remove
 * themselves.
 */
#include "engine/render/components/RenderService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/RenderSettings.h"
#include "engine/render/components/Renderer.h"

namespace gc {

RenderService::RenderService(World& world) : world_(world) {
  // After the animators (order 0), so models show this frame's pose.
  animateSystem_ = world.AddSystem(LoopPhase::Animation, 100, "particles and character poses", [this] { Animate(); });
  renderSystem_ = world.AddSystem(LoopPhase::Render, 0, "render", [this] { RenderFrame(); });
}

// Both systems call into this object through a captured this, so they must not outlive it.
RenderService::~RenderService() {
  world_.RemoveSystem(animateSystem_);
  world_.RemoveSystem(renderSystem_);
}

template <class T>
void RenderService::Erase(std::vector<T*>& list, T* item) {
  // Ignores an item that isn't listed and keeps the order of the rest, which matters for
  // settings_, where the front one counts.
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

void RenderService::Remove(Camera* c) { Erase(cameras_, c); }
void RenderService::Remove(Light* l) { Erase(lights_, l); }
void RenderService::Remove(Renderer* r) { Erase(renderers_, r); }
void RenderService::Remove(ParticleSystem* p) { Erase(particles_, p); }
void RenderService::Remove(RenderSettings* s) { Erase(settings_, s); }

int RenderService::AddOverlayDrawer(int order, OverlayDrawer drawer) {
  drawers_.push_back({nextDrawerId_, order, std::move(drawer)});
  // Stable, so drawers of equal order run as they were added: orders 10, 0, 10 with ids 1, 2, 3
  // run as 2, 1, 3.
  std::stable_sort(drawers_.begin(), drawers_.end(),
                   [](const Drawer& a, const Drawer& b) { return a.order < b.order; });
  return nextDrawerId_++;
}

void RenderService::RemoveOverlayDrawer(int id) {
  drawers_.erase(std::remove_if(drawers_.begin(), drawers_.end(), [id](const Drawer& d) { return d.id == id; }),
                 drawers_.end());
}

void RenderService::Animate() {
  float dt = Time::deltaTime();
  // Particles step even when this is false, since their collisions and stop actions reach the game
  // without a picture.
  bool drawing = server_ && !server_->isNull();
  // Copies: a finished system may destroy or disable its object, which unregisters it.
  std::vector<ParticleSystem*> systems = particles_;
  for (ParticleSystem* p : systems) p->Step(dt);
  // Copied after the particles have stepped, so renderers unregistered by a stop action are
  // already gone.
  std::vector<Renderer*> renderers = renderers_;
  for (Renderer* r : renderers) r->Animate(dt, drawing);
}

void RenderService::BuildScene(RenderScene& scene, int width, int height) {
  scene.Clear();
  for (const Camera* c : cameras_) scene.cameras.push_back(c->ToRenderCamera());
  // Cameras of equal depth stay in the order they were enabled.
  std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                   [](const RenderCamera& a, const RenderCamera& b) { return a.depth < b.depth; });
  for (const Light* l : lights_) scene.lights.push_back(l->ToRenderLight());
  for (Renderer* r : renderers_) r->CollectDrawItems(scene.items);
  for (ParticleSystem* p : particles_) p->CollectDraw(scene.particles);
  scene.environment = settings_.empty() ? RenderEnvironment{} : settings_.front()->environment();
  scene.quality = RenderQuality::current();
  for (const Drawer& d : drawers_) d.draw(scene.overlay, width, height);
}

void RenderService::RenderFrame() {
  // Leaves scene_ untouched when nothing is drawn, so lastScene keeps what it held.
  if (!server_ || server_->isNull()) return;
  BuildScene(scene_, server_->width(), server_->height());
  server_->Render(scene_);
}

void RenderService::SaveScreenshot(const std::string& path) {
  if (!server_ || server_->isNull())
    throw std::runtime_error("screenshot '" + path + "': nothing is drawn in this run (no renderer)");
  server_->ReadPixels().SavePng(path);
}

}  // namespace gc
