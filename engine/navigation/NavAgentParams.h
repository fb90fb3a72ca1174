#pragma once

namespace gc {

// How hard an agent works at steering around others: more samples, smoother and dearer.
enum class NavAvoidance { None, Low, Medium, High };

// One walker of a crowd. Distances in metres, speeds in metres per second.
struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float maxSpeed = 3.5f;
  float maxAcceleration = 8.0f;
  // The agent comes to rest once its path to the destination is this short.
  float stoppingDistance = 0.0f;
  NavAvoidance avoidance = NavAvoidance::Medium;
};

}  // namespace gc
