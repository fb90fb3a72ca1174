#pragma once
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorGraph.h"

namespace gc {

// The pose an animator shows this frame, for a character rig: per layer the state, how far into
// its motion it is and how much it counts. Names point into the controller and live as long as it.
struct AnimatorMotionWeight {
  std::string_view animation;
  float weight = 0.0f;
};

struct AnimatorStatePose {
  std::string_view state;
  float normalizedTime = 0.0f;  // unwrapped, as the state info gives it
  float phase = 0.0f;           // point of the motion to show, 0..1 (wrapped for loops, held at 1 otherwise)
  float length = 0.0f;
  bool loop = false;
  int motionCount = 0;  // 0 when the state poses nothing; 2 while a blend sits between two motions
  AnimatorMotionWeight motions[2];
};

struct AnimatorLayerPose {
  std::string_view layer;
  AnimatorLayerMask mask = AnimatorLayerMask::FullBody;
  float weight = 0.0f;
  AnimatorStatePose current;
  bool inTransition = false;
  AnimatorStatePose next;         // only while in transition
  float transitionWeight = 0.0f;  // share of `next`, 0..1
};

struct AnimatorPose {
  std::vector<AnimatorLayerPose> layers;
};

}  // namespace gc
