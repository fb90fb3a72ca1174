/*
 * Generates the benchmark city from a seed: buildings on a square grid, with props, cars and rays
 * along the streets between them. All numbers come from one generator in a fixed order, so adding
 * or moving a draw changes everything after it. Helpers turn a building into triangles and give
 * each car its input for a step.
 */
#include "benchmarks/physics/CityLayout.h"

#include <cmath>

namespace gc::bench {

namespace {

// A small deterministic generator, so both worlds see the same city on every run.
struct Lcg {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return float(state >> 8) / float(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

}  // namespace

CityLayout CityLayout::Make(int buildingCount, int propCount, int carCount, uint32_t seed) {
  CityLayout c;
  Lcg rng{seed};
  // The smallest square that holds them all: 10 buildings need a side of 4.
  int side = int(std::ceil(std::sqrt(float(buildingCount))));
  c.extent = side * kBlock * 0.5f + kBlock;
  float origin = -side * kBlock * 0.5f;
  for (int i = 0; i < buildingCount; ++i) {
    float x = origin + (i % side + 0.5f) * kBlock, z = origin + (i / side + 0.5f) * kBlock;
    Vector3 size{rng.Range(6, 9), rng.Range(8, 40), rng.Range(6, 9)};
    c.buildings.push_back({{x, size.y * 0.5f, z}, size});
  }
  // Streets run between the blocks, on the lines origin + k * block.
  auto street = [&](int k) { return origin + float(k % side) * kBlock; };
  for (int i = 0; i < propCount; ++i) {
    Vector3 at{street(i * 7) + rng.Range(-1.5f, 1.5f), rng.Range(0.5f, 3.0f), origin + rng.Range(0, side * kBlock)};
    c.props.push_back({at, i % 3 == 0, rng.Range(0.4f, 1.0f), rng.Range(10, 60)});
  }
  for (int i = 0; i < carCount; ++i)
    c.cars.push_back({street(i * 3 + 1) + 2.0f, 1.0f, origin + rng.Range(20, side * kBlock - 20)});
  // Enough rays for 50 steps, after which a caller that wraps the index repeats them.
  for (int i = 0; i < kRaysPerStep * 50; ++i) {
    Vector3 from{street(i) + rng.Range(-2, 2), rng.Range(0.5f, 3.0f), origin + rng.Range(0, side * kBlock)};
    float angle = rng.Range(0, 6.2831853f);
    Vector3 dir{std::cos(angle), rng.Range(-0.2f, 0.05f), std::sin(angle)};
    c.rays.push_back({from, from + dir.normalized() * 100.0f});
  }
  return c;
}

void CityLayout::BoxTriangles(const Building& b, std::vector<Vector3>& v, std::vector<uint32_t>& idx) {
  Vector3 h = b.size * 0.5f;
  uint32_t base = uint32_t(v.size());
  // Each bit of i picks a side on one axis: 5 is binary 101, so +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    v.push_back(b.center + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  static const uint32_t faces[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  for (uint32_t f : faces) idx.push_back(base + f);
}

void CityLayout::CarInput(int car, int step, float& motor, float& steer) {
  motor = 600.0f;
  // Steering swings between -15 and 15, and the car number shifts the wave so that cars do not
  // turn together.
  steer = 15.0f * std::sin(0.02f * float(step) + float(car));
}

}  // namespace gc::bench
