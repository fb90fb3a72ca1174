#pragma once
#include <string_view>

#include "engine/animation/AnimatorStringToHash.h"

namespace gc {

// What one layer is playing, as game code asks for it.
struct AnimatorStateInfo {
  std::string_view name;  // the state's short name; empty when there is no such state
  int shortNameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
  float length = 0.0f;          // seconds at speed 1
  float speed = 0.0f;
  bool loop = false;

  // True for the state's short name or its "Layer.State" path.
  bool IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    int hash = AnimatorStringToHash(stateName);
    return hash == shortNameHash || hash == fullPathHash;
  }
};

}  // namespace gc
