#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace gc {

// A value picked at random between two ends for each new particle.
struct MinMax {
  float min = 0.0f, max = 0.0f;
  MinMax() = default;
  MinMax(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
  MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

enum class ParticleShape { Point, Sphere, Cone };

// Everything a particle effect is tuned by; the simulation reads it every step.
struct ParticleSettings {
  float duration = 5.0f;  // one cycle of emission
  bool looping = true;
  float startDelay = 0.0f;
  MinMax startLifetime = 5.0f;
  MinMax startSpeed = 5.0f;
  MinMax startSize = 1.0f;
  Color startColor = Color::white();
  // Over a particle's life its colour goes from the start colour to endColor (when
  // colorOverLifetime is on) and its size is multiplied from 1 towards endSize.
  bool colorOverLifetime = false;
  Color endColor = Color::clear();
  float endSize = 1.0f;
  float gravityModifier = 0.0f;
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;  // cone half angle, degrees, around the emitter's forward
  float shapeRadius = 0.1f;  // spawn area
  int maxParticles = 1000;
  bool worldSpace = true;  // particles stay where they were born when the emitter moves
  // Collision, through the ray cast the owner supplies.
  bool collision = false;
  float bounce = 0.3f;        // fraction of speed kept along the normal
  float lifetimeLoss = 0.0f;  // fraction of the whole life taken by each hit (1 kills)
};

}  // namespace gc
