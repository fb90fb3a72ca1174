#pragma once
#include <DetourCrowd.h>

namespace gc::bench {

// DetourCrowd set up by hand the way our navigation layer sets it up, so the bare library is
// measured doing the same work: obstacle avoidance preset 1, and walkers of 0.5 m radius.
inline void ConfigureBareCrowd(dtCrowd& crowd, unsigned short includeFlags) {
  dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(1);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(1, &avoidance);
  crowd.getEditableFilter(0)->setIncludeFlags(includeFlags);
}

// A walker; neighbours are looked for within `queryRadii` radii.
inline dtCrowdAgentParams BareWalkerParams(float queryRadii) {
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.0f;
  params.maxSpeed = 3.5f;
  params.maxAcceleration = 8.0f;
  params.collisionQueryRange = params.radius * queryRadii;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
  params.obstacleAvoidanceType = 1;
  return params;
}

}  // namespace gc::bench
