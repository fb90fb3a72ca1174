#pragma once
#include "engine/core/World.h"

namespace gc {

// Plugs the input server into a world's frame: the snapshot in the Input phase, the fixed-step
// reads around each fixed step. It is made by the first input call (a read, a fed event, an
// on-screen control registering) made while a world is current, so every world that uses input
// is driven without anyone asking; a new world starts with every device at rest.
// A world driven by the player loop must not also call Input::BeginFrame by hand.
class InputService : public WorldService {
 public:
  explicit InputService(World& world);

  static void AttachToCurrentWorld();
};

}  // namespace gc
