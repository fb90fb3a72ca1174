#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace gc::bench {

// The benchmark city, the same for the engine world and the bare Bullet one:
// a street grid of buildings, loose props, cars and the rays of one step.
struct CityLayout {
  struct Building {
    Vector3 center, size;
  };
  struct Prop {
    Vector3 position;
    bool sphere;
    float size, mass;
  };
  struct Ray {
    Vector3 from, to;
  };
  static constexpr float kBlock = 13.0f;
  static constexpr int kRaysPerStep = 200;
  static constexpr float kStep = 0.02f;
  static constexpr int kCarResetSteps = 400;  // cars go back to their start so the run stays alike

  std::vector<Building> buildings;
  std::vector<Prop> props;
  std::vector<Vector3> cars;  // start positions, facing +z along a street
  std::vector<Ray> rays;      // a long table; step n uses rays [n * 200 % size ...]
  float extent = 0.0f;        // the ground spans -extent..extent

  static CityLayout Make(int buildings, int props, int cars, uint32_t seed);
  // Box triangles of a building, for the merged static mesh.
  static void BoxTriangles(const Building& b, std::vector<Vector3>& vertices, std::vector<uint32_t>& indices);
  // The motor torque and steer angle of car `car` at step `step`.
  static void CarInput(int car, int step, float& motor, float& steer);
  // Props the step kicks to keep the city busy: a fixed few each step.
  static bool Kicked(int prop, int step) { return (prop + step) % 20 == 0; }
  static Vector3 Kick(int prop) { return {float(prop % 3) - 1.0f, 4.0f, float(prop % 5) * 0.5f - 1.0f}; }
};

}  // namespace gc::bench
