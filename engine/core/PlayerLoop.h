#pragma once

namespace gc {

class World;

// One frame of the game, in the engine's fixed order:
//  1. input snapshot; 2. fixed steps while the accumulator holds one (FixedUpdate, physics,
//  collision and trigger events, navigation, fixed-step waits); 3. Start, then Update;
//  4. routines and delayed calls whose time has come; 5. LateUpdate, animation;
//  6. deferred destruction, then requested scene loads; 7. render.
class PlayerLoop {
 public:
  static void RunFrame(World& world, double realDeltaSeconds);
  // Runs frames of a fixed length (headless, tests, scenarios).
  static void RunFrames(World& world, int frames, double frameSeconds = 1.0 / 60.0);
  static void RunSeconds(World& world, double seconds, double frameSeconds = 1.0 / 60.0);
};

}  // namespace gc
