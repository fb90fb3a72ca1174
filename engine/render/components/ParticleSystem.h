#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/particles/ParticleDraw.h"
#include "engine/render/particles/ParticleSimulation.h"

namespace gc {

enum class ParticleStopAction { None, Disable, Destroy };

// A particle effect on an object: muzzle flashes, sparks, dust, smoke, explosions, flames.
// It plays when enabled (playOnAwake), steps with game time after the animators, and when
// colliding, sends OnParticleCollision to the scripts of what its particles hit (with this
// object) and to its own scripts (with the object hit), once per pair per frame. When a
// played effect has finished, the stop action disables or destroys its object.
class ParticleSystem : public Behaviour {
 public:
  ParticleSystem();

  bool playOnAwake = true;
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  MinMax startLifetime = 5.0f;
  MinMax startSpeed = 5.0f;
  MinMax startSize = 1.0f;
  Color startColor = Color::white();
  bool colorOverLifetime = false;  // from startColor to endColor over each particle's life
  Color endColor = Color::clear();
  float endSize = 1.0f;  // size multiplier at the end of life
  float gravityModifier = 0.0f;
  float rateOverTime = 10.0f;
  int burstCount = 0;  // particles thrown at once at burstTime of each cycle
  float burstTime = 0.0f;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.1f;
  int maxParticles = 1000;
  bool worldSpace = true;
  bool collision = false;
  int collidesWith = -1;  // layers particles collide with
  float bounce = 0.3f;
  float lifetimeLoss = 0.0f;
  ParticleStopAction stopAction = ParticleStopAction::None;
  std::string texture;  // content path of the particles' picture; empty: a soft dot
  RenderMode blend = RenderMode::Additive;

  void Play();
  // Stops emitting; live particles fly on and fade.
  void Stop();
  void Clear() { simulation_.Clear(); }
  void Emit(int count);
  bool isPlaying() const { return simulation_.isPlaying(); }
  bool isEmitting() const { return simulation_.isEmitting(); }
  bool IsAlive() const { return simulation_.IsAlive(); }
  int particleCount() const { return simulation_.particleCount(); }
  const ParticleSimulation& simulation() const { return simulation_; }

  // One step of game time (the render service calls it each frame).
  void Step(float deltaTime);
  void CollectDraw(std::vector<ParticleDraw>& out);

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  void ApplySettings();
  bool Raycast(Vector3 from, Vector3 to, ParticleHit& hit);
  void SendCollisions();
  void Finish();

  ParticleSimulation simulation_;
  std::shared_ptr<Texture> loadedTexture_;
  std::string loadedPath_;
  std::vector<Ref<GameObject>> hits_;  // objects hit this step, each once
  bool played_ = false;
};

}  // namespace gc
