#pragma once
#include <chrono>

namespace gc::app {

// How soon a window's next frame may start: one display refresh after the last one started
// (60 Hz when the display tells no rate), a little sooner when buffer swaps already wait for
// the refresh so the cap never costs one, and a slow rate while the game is paused, which
// needs little drawing. Headless runs are not paced by it.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultRate = 60;  // Hz
  static constexpr int kPausedRate = 15;   // Hz
  static constexpr double kVsyncSlack = 1.1;

  FramePacer(int displayRate, bool vsync);

  // Seconds between frame starts.
  double period(bool paused) const;
  // Sleeps until the next frame may start, given when this one started.
  void WaitAfter(Clock::time_point frameStart, bool paused) const;
  int rate() const { return rate_; }

 private:
  int rate_;
  bool vsync_;
};

}  // namespace gc::app
