#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/frame/RenderScene.h"
#include "engine/render/frame/RenderServer.h"

namespace gc {

class Camera;
class Light;
class Renderer;
class ParticleSystem;
class RenderSettings;

// The world's drawing: the live cameras, lights, renderers and particle systems. Each frame,
// in the Animation phase after the animators, it steps the particle systems and poses the
// character models; in the Render phase it collects everything into a RenderScene, lets the
// overlay drawers (the interface) fill the overlay and hands the frame to the server. With no
// server attached (headless) nothing is collected or drawn.
class RenderService : public WorldService {
 public:
  using OverlayDrawer = std::function<void(Overlay& overlay, int width, int height)>;

  explicit RenderService(World& world);
  ~RenderService() override;
  static RenderService& Of(World& world) { return world.Service<RenderService>(); }
  static RenderService& current() { return Of(World::current()); }

  // The server frames go to; null draws nothing. It must outlive its use by this world.
  void SetServer(RenderServer* server) { server_ = server; }
  RenderServer* server() const { return server_; }

  // Drawers are called in ascending order after the cameras' scene is collected.
  int AddOverlayDrawer(int order, OverlayDrawer drawer);
  void RemoveOverlayDrawer(int id);

  // Collects this frame's scene: enabled cameras in depth order, lights, renderers,
  // particles, the environment and the overlay.
  void BuildScene(RenderScene& scene, int width, int height);
  // Builds and draws a frame when a server is attached (the Render phase does this).
  void RenderFrame();
  // Writes the last drawn frame as a PNG; throws std::runtime_error naming the path on failure,
  // and when there is no real renderer to read from.
  void SaveScreenshot(const std::string& path);
  const RenderScene& lastScene() const { return scene_; }

  // Registration while live; every enable is paired with a disable, so no list holds the dead.
  void Add(Camera* c) { cameras_.push_back(c); }
  void Remove(Camera* c);
  void Add(Light* l) { lights_.push_back(l); }
  void Remove(Light* l);
  void Add(Renderer* r) { renderers_.push_back(r); }
  void Remove(Renderer* r);
  void Add(ParticleSystem* p) { particles_.push_back(p); }
  void Remove(ParticleSystem* p);
  void Add(RenderSettings* s) { settings_.push_back(s); }
  void Remove(RenderSettings* s);
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // A fresh seed for each particle system, apart from the game's random stream.
  uint64_t NextParticleSeed() { return ++particleSeeds_; }

 private:
  void Animate();
  template <class T>
  static void Erase(std::vector<T*>& list, T* item);

  World& world_;
  RenderServer* server_ = nullptr;
  RenderScene scene_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::vector<ParticleSystem*> particles_;
  std::vector<RenderSettings*> settings_;
  struct Drawer {
    int id, order;
    OverlayDrawer draw;
  };
  std::vector<Drawer> drawers_;
  int nextDrawerId_ = 1;
  int animateSystem_ = 0, renderSystem_ = 0;
  uint64_t particleSeeds_ = 0;
};

}  // namespace gc
