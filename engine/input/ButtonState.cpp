#include "engine/input/ButtonState.h"

namespace gc {

void ButtonState::Press() {
  if (physical_) return;  // key repeat
  physical_ = true;
  pressedSinceFrame_ = true;
}

void ButtonState::Release() {
  if (!physical_) return;
  physical_ = false;
  releasedSinceFrame_ = true;
}

void ButtonState::BeginFrame() {
  frameDown_ = false;
  frameUp_ = false;
  if (releaseDeferred_) {
    releaseDeferred_ = false;
    held_ = false;
    frameUp_ = true;
  }
  if (pressedSinceFrame_) {
    // Still held from before means it was let go and pressed again in between.
    if (held_) frameUp_ = true;
    held_ = true;
    frameDown_ = true;
    releaseDeferred_ = !physical_;  // a tap: held this frame, up the next
  } else if (releasedSinceFrame_) {
    held_ = false;
    frameUp_ = true;
  }
  pressedSinceFrame_ = false;
  releasedSinceFrame_ = false;
  fixedDownPending_ = fixedDownPending_ || frameDown_;
  fixedUpPending_ = fixedUpPending_ || frameUp_;
}

void ButtonState::BeginFixedStep() {
  fixedDown_ = fixedDownPending_;
  fixedUp_ = fixedUpPending_;
  fixedDownPending_ = false;
  fixedUpPending_ = false;
}

void ButtonState::EndFixedStep() {
  fixedDown_ = false;
  fixedUp_ = false;
}

}  // namespace gc
