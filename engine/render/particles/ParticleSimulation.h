#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/particles/ParticleSettings.h"

namespace gc {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  float size = 1.0f;
  Color color = Color::white();
  float life01() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

// What a particle's move ran into, as the owner's ray cast reports it.
struct ParticleHit {
  Vector3 point;
  Vector3 normal;
  uint64_t userId = 0;  // who was hit, in the owner's terms
};

// A CPU particle effect: emission by rate and bursts, motion with gravity, colour and size
// over life and optional collision. Knows nothing of objects; the owner hands it the
// emitter's transform each step.
class ParticleSimulation {
 public:
  // Casts from `from` to `to`; fills the hit and returns true when something is in the way.
  using Raycast = std::function<bool(Vector3 from, Vector3 to, ParticleHit& hit)>;
  using CollisionListener = std::function<void(const ParticleHit& hit)>;

  explicit ParticleSimulation(uint64_t seed = 1);

  ParticleSettings settings;
  Raycast raycast;
  CollisionListener onCollision;

  void Play();
  // Stops emitting; live particles fly on to the end of their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count, const Matrix4x4& emitterToWorld);
  void Simulate(float deltaTime, const Matrix4x4& emitterToWorld);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && !finishedEmitting_; }
  // Still emitting or still showing particles.
  bool IsAlive() const { return isEmitting() || !particles_.empty(); }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Where particles are, in world space, whatever the simulation space.
  Vector3 WorldPosition(const Particle& p) const;

 private:
  float RandomRange(MinMax range);
  Vector3 RandomDirection();
  void Spawn(const Matrix4x4& emitterToWorld);
  void Emission(float from, float to, const Matrix4x4& emitterToWorld);
  void Move(Particle& p, float deltaTime, Vector3 gravity);

  std::vector<Particle> particles_;
  uint64_t rng_;
  float time_ = 0.0f;
  float rateRemainder_ = 0.0f;
  bool playing_ = false;
  bool finishedEmitting_ = false;
  Matrix4x4 emitterToWorld_;
};

}  // namespace gc
