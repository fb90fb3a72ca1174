#pragma once
#include "engine/core/Script.h"

namespace gc {

// The boarding zone round a parked tank: while the hero stands in it the mission controller
// knows this zone (its tank is the zone's root, its first child is where the hero gets out)
// and shows the button that takes him aboard.
class DetectTank : public Script {
 public:
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
};

}  // namespace gc
