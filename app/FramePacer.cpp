/*
 * Works out the shortest time between two frame starts and sleeps for what is left of it.
 */
#include "app/FramePacer.h"

#include <thread>

namespace gc::app {

FramePacer::FramePacer(int displayRate, bool vsync)
    : rate_(displayRate > 0 ? displayRate : kDefaultRate), vsync_(vsync) {}

double FramePacer::period(bool paused) const {
  if (paused) return 1.0 / kPausedRate;
  // At 60 Hz this gives 1/66 s with vsync and 1/60 s without.
  return 1.0 / (vsync_ ? rate_ * kVsyncSlack : rate_);
}

void FramePacer::WaitAfter(Clock::time_point frameStart, bool paused) const {
  auto next = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period(paused)));
  std::this_thread::sleep_until(next);
}

}  // namespace gc::app
