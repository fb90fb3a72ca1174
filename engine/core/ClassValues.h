#pragma once

namespace gc {

// Class-wide values (a class's statics: the `instance` references of singletons, input flags
// shared between components, the level handed from scene to scene) belong to one run of the
// game. Each module adds how to reset its own from its registration function, and every new
// World resets them all first, so a test, a scenario file or a second world never starts with
// what the last one left.
class ClassValues {
 public:
  // Adding the same function again does nothing.
  static void AddReset(void (*reset)());
  static void ResetAll();
};

}  // namespace gc
