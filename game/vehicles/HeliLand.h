#pragma once
#include "engine/core/Script.h"

namespace gc {

// A landing pad: a helicopter touching it (its body on the pad layer) ends the flight and sets
// the hero down beside it.
class HeliLand : public Script {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace gc
