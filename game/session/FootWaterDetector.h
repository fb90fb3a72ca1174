#pragma once
#include "engine/core/Script.h"

namespace gc {

// On the hero: the harbour drowns him on foot as it drowns the car he drives. Entering a zone
// tagged "Water" while he is the object the player controls costs him the water's damage,
// which no health survives.
class FootWaterDetector : public Script {
 public:
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace gc
