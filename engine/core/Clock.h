#pragma once

namespace gc {

// The world's clocks; Time reads them.
struct Clock {
  double time = 0.0;       // scaled game time at the start of this frame's Update
  double deltaTime = 0.0;  // scaled
  double fixedTime = 0.0;
  double fixedDeltaTime = 0.02;
  double unscaledTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double realtime = 0.0;  // wall time since start, advanced by the loop
  double accumulator = 0.0;
  double timeScale = 1.0;
  double maximumDeltaTime = 1.0 / 3.0;
  int frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace gc
