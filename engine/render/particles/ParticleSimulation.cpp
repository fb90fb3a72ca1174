/*
 * Runs a particle effect on the CPU. Simulate turns each step into a window of emission time, has
 * Emission spawn what falls due in it, then ages, moves and recolours the live particles, the new
 * ones included. Timed emission needs Play first, while Emit adds particles whether playing or
 * not. Simulate also stores the emitter's matrix, which Move and WorldPosition use for particles
 * kept in emitter space. Random values all come from one seeded state, so the same seed and calls
 * repeat the same effect.
 */
#include "engine/render/particles/ParticleSimulation.h"

#include <cmath>

namespace gc {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kSkin = 0.01f;  // keeps a bounced particle off the surface it hit
}  // namespace

ParticleSimulation::ParticleSimulation(uint64_t seed) : rng_(seed * 0x9E3779B97F4A7C15ull + 1) {}

float ParticleSimulation::RandomRange(MinMax range) {
  // splitmix64: small, fast and independent of the game's own random stream.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits over 2^24 fit a float exactly, so unit runs from 0 up to but never reaching 1.
  float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  return range.min + (range.max - range.min) * unit;
}

Vector3 ParticleSimulation::RandomDirection() {
  for (;;) {
    Vector3 v{RandomRange({-1, 1}), RandomRange({-1, 1}), RandomRange({-1, 1})};
    float m = v.sqrMagnitude();
    // Points outside the unit ball are drawn again, since normalising the whole cube would crowd
    // directions towards its corners; tiny vectors are refused as too short to normalise well.
    if (m > 1e-4f && m <= 1.0f) return v / std::sqrt(m);
  }
}

void ParticleSimulation::Play() {
  // A one-shot effect still counts as playing until its last particle dies, so Play does nothing
  // before then unless Stop was called.
  if (playing_) return;
  playing_ = true;
  finishedEmitting_ = false;
  time_ = 0.0f;
  rateRemainder_ = 0.0f;
}

void ParticleSimulation::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSimulation::Emit(int count, const Matrix4x4& emitterToWorld) {
  for (int i = 0; i < count; ++i) Spawn(emitterToWorld);
}

void ParticleSimulation::Spawn(const Matrix4x4& emitterToWorld) {
  // Particles over the limit are dropped, not saved for a later step.
  if (particleCount() >= settings.maxParticles) return;
  Vector3 position, direction;
  switch (settings.shape) {
    case ParticleShape::Point: direction = RandomDirection(); break;
    case ParticleShape::Sphere:
      direction = RandomDirection();
      position = direction * (settings.shapeRadius * RandomRange({0, 1}));
      break;
    case ParticleShape::Cone: {
      float spin = RandomRange({0, Mathf::PI * 2.0f});
      // The square root spreads births evenly over the disc: a draw of 0.25 gives half the radius,
      // and that inner disc holds a quarter of the area.
      float r = settings.shapeRadius * std::sqrt(RandomRange({0, 1}));
      position = {std::cos(spin) * r, std::sin(spin) * r, 0.0f};
      float tilt = settings.shapeAngle * Mathf::Deg2Rad * std::sqrt(RandomRange({0, 1}));
      direction = {std::cos(spin) * std::sin(tilt), std::sin(spin) * std::sin(tilt), std::cos(tilt)};
      break;
    }
  }
  Particle p;
  p.lifetime = std::max(0.001f, RandomRange(settings.startLifetime));
  p.startSize = p.size = RandomRange(settings.startSize);
  p.color = settings.startColor;
  Vector3 velocity = direction * RandomRange(settings.startSpeed);
  if (settings.worldSpace) {
    p.position = emitterToWorld.MultiplyPoint3x4(position);
    // Normalising after the transform keeps the emitter's scale out of the speed.
    p.velocity = emitterToWorld.MultiplyVector(direction).normalized() * velocity.magnitude();
  } else {
    p.position = position;
    p.velocity = velocity;
  }
  particles_.push_back(p);
}

void ParticleSimulation::Emission(float from, float to, const Matrix4x4& emitterToWorld) {
  // Cycle times of this step, wrapped for a looping effect.
  float duration = std::max(settings.duration, 0.0001f);
  for (const ParticleBurst& burst : settings.bursts) {
    // First cycle whose burst is not before `from`. With duration 5 and a burst at 1, the window
    // 5.9 to 6.1 gives ceil(4.9 / 5) = 1, so the burst at 6 fires. A burst exactly at `to` waits
    // for the next window and so fires once.
    float first = std::max(0.0f, std::ceil((from - burst.time) / duration));
    for (float cycle = first;; cycle += 1.0f) {
      if (!settings.looping && cycle > 0.0f) break;
      float at = burst.time + cycle * duration;
      if (at >= to) break;
      Emit(burst.count, emitterToWorld);
    }
  }
  // The fraction carries over between steps: at rate 10, steps of 0.016 s add 0.16 each, so the
  // seventh reaches 1.12, spawns one and keeps 0.12.
  rateRemainder_ += settings.rateOverTime * (to - from);
  int count = static_cast<int>(rateRemainder_);
  rateRemainder_ -= static_cast<float>(count);
  Emit(count, emitterToWorld);
}

void ParticleSimulation::Move(Particle& p, float deltaTime, Vector3 gravity) {
  p.velocity += gravity * deltaTime;
  Vector3 to = p.position + p.velocity * deltaTime;
  ParticleHit hit;
  if (settings.collision && raycast) {
    Vector3 worldFrom = settings.worldSpace ? p.position : emitterToWorld_.MultiplyPoint3x4(p.position);
    Vector3 worldTo = settings.worldSpace ? to : emitterToWorld_.MultiplyPoint3x4(to);
    if (raycast(worldFrom, worldTo, hit)) {
      Vector3 n = settings.worldSpace ? hit.normal : emitterToWorld_.inverse().MultiplyVector(hit.normal);
      Vector3 point = settings.worldSpace ? hit.point : emitterToWorld_.inverse().MultiplyPoint3x4(hit.point);
      float along = Vector3::Dot(p.velocity, n);
      // Only motion into the surface is turned round. With a unit normal, along = -4 and bounce
      // 0.3 add 5.2 along n, leaving 1.2 outwards; sliding speed is untouched.
      if (along < 0.0f) p.velocity -= n * (along * (1.0f + settings.bounce));
      p.position = point + n * kSkin;
      // Simulate tests the age again after Move, so a hit that uses up the life removes the
      // particle in the same step.
      p.age += settings.lifetimeLoss * p.lifetime;
      if (onCollision) onCollision(hit);
      return;
    }
  }
  p.position = to;
}

void ParticleSimulation::Simulate(float deltaTime, const Matrix4x4& emitterToWorld) {
  emitterToWorld_ = emitterToWorld;
  if (isEmitting()) {
    float from = time_ - settings.startDelay;
    time_ += deltaTime;
    float to = time_ - settings.startDelay;
    if (!settings.looping) to = std::min(to, settings.duration);
    // During the start delay the window is negative and emits nothing. With a delay of 1, a step
    // from 0.9 to 1.1 emits for 0 to 0.1 only.
    if (to > 0.0f && to > from) Emission(std::max(from, 0.0f), to, emitterToWorld);
    if (!settings.looping && time_ - settings.startDelay >= settings.duration) finishedEmitting_ = true;
  }
  Vector3 gravity = settings.worldSpace
                        ? Vector3{0, -kGravity * settings.gravityModifier, 0}
                        : emitterToWorld.inverse().MultiplyVector({0, -kGravity * settings.gravityModifier, 0});
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (p.age < p.lifetime) Move(p, deltaTime, gravity);
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so it is handled next; the order of
      // particles is not kept.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    float t = p.life01();
    p.size = p.startSize * Mathf::Lerp(1.0f, settings.endSize, t);
    p.color = settings.colorOverLifetime ? Color::Lerp(settings.startColor, settings.endColor, t) : settings.startColor;
    ++i;
  }
  if (playing_ && finishedEmitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSimulation::WorldPosition(const Particle& p) const {
  return settings.worldSpace ? p.position : emitterToWorld_.MultiplyPoint3x4(p.position);
}

}  // namespace gc
