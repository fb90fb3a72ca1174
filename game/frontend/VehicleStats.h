#pragma once
#include "engine/core/Script.h"

namespace gc {

// The cash price of a playable character, on its model.
class VehicleStats : public Script {
 public:
  int pointsPrice = 0;
};

}  // namespace gc
