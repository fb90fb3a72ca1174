#pragma once
#include "engine/core/Script.h"

namespace gc {

// Marks a traffic vehicle the traffic manager may take away once it is far from the player
// and out of sight (or stuck for long out of sight), to bring it back elsewhere. A vehicle
// without one is never taken away.
class TrafficDespawn : public Script {
 public:
  // Metres from the player beyond which it goes; 0 takes the manager's distance.
  float despawnDistance = 0.0f;
};

}  // namespace gc
