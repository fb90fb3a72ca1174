#pragma once
#include "engine/core/Script.h"

namespace gc {

// The boarding zone round a parked helicopter: while the hero stands in it the mission
// controller knows this helicopter and shows the button that takes him aboard. The zone's first
// child is where the follow camera aims.
class Heli : public Script {
 public:
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
};

}  // namespace gc
