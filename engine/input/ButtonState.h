#pragma once

namespace gc {

// One key or button as scripts see it: held, went down, went up.
//
// Press and Release may come at any moment; reads see them from the next frame boundary, so
// every script of a frame sees the same state. A press and release that both fall between two
// boundaries still show: down (and held) in one frame, up in the next. Each down and each up is
// seen exactly once by frame reads (Update, LateUpdate) and exactly once by fixed-step reads:
// an edge from a frame without a fixed step waits for the next fixed step, and a frame with two
// fixed steps shows it only in the first.
class ButtonState {
 public:
  void Press();
  void Release();

  void BeginFrame();
  void BeginFixedStep();
  void EndFixedStep();

  // The state of the latest event, before the frame boundary makes it visible.
  bool pressed() const { return physical_; }
  bool held() const { return held_; }
  bool down(bool fixedStep) const { return fixedStep ? fixedDown_ : frameDown_; }
  bool up(bool fixedStep) const { return fixedStep ? fixedUp_ : frameUp_; }

 private:
  bool physical_ = false;
  bool pressedSinceFrame_ = false;
  bool releasedSinceFrame_ = false;
  bool releaseDeferred_ = false;

  bool held_ = false;
  bool frameDown_ = false;
  bool frameUp_ = false;

  bool fixedDownPending_ = false;
  bool fixedUpPending_ = false;
  bool fixedDown_ = false;
  bool fixedUp_ = false;
};

}  // namespace gc
