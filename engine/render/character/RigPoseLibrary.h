#pragma once
#include <optional>
#include <string_view>

#include "engine/render/character/RigAngles.h"

namespace gc {

enum class RigState {
  Idle,
  Walk,
  Run,
  Jump,
  Punch,
  Kick,
  Roll,
  Shoot,
  Fly,
  Die,
  Crouch,
  HoldPistol,
  HoldRifle,
  HoldHeavy
};

// An animator state read as a motion and, when the name carries one, a holding pose on top.
struct RigStateName {
  RigState motion = RigState::Idle;
  std::optional<RigState> hold;
};

// The procedural poses: joint angles of each state at a normalised time.
class RigPoseLibrary {
 public:
  // Reads a state name by the words in it, ignoring case: "Run", "rifle_idle" (idle holding
  // a rifle), "Death", "Kick2", "PistolWalk". A name with no known word stands idle.
  static RigStateName Classify(std::string_view stateName);
  static RigMask MaskOf(RigState state);
  static RigAngles Sample(RigState state, float normalizedTime);
  // Blends the named state over `pose` by `weight`, inside the state's mask. Above the base
  // layer, standing idle means "no change": an upper layer's "RifleIdle" only holds the rifle.
  static void Apply(std::string_view stateName, float normalizedTime, float weight, bool baseLayer, RigAngles& pose);
};

}  // namespace gc
