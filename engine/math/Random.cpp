/*
 * Draws numbers and random vectors from a single shared 64-bit state. Every draw goes through
 * Next, so the same seed and the same order of calls repeat the same results.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace gc {
namespace {
uint64_t state = 0x853c49e6748fea9bULL;

uint64_t SplitMix(uint64_t& s) {
  // The step is odd, so the state visits all 2^64 values before repeating; any seed works, 0
  // included.
  uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) { state = seed; }

uint64_t Random::Next() { return SplitMix(state); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widening first keeps the difference of far-apart ints from overflowing.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; all ones divides to 1.
float Random::value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1ULL << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::insideUnitSphere() {
  // Points outside the sphere are redrawn, so the number of draws varies.
  for (;;) {
    Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    // Very short vectors are redrawn because their direction is imprecise.
    if (v.sqrMagnitude() > 1e-4f) return v.normalized();
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

}  // namespace gc
