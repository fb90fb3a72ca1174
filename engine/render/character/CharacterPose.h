#pragma once
#include <string>
#include <vector>

namespace gc {

// One animation layer as the animator last evaluated it.
struct PoseLayer {
  std::string state;            // "Idle", "Run", "Punch", "RifleIdle" ...
  float normalizedTime = 0.0f;  // cycles through the state; the whole part counts loops
  float weight = 1.0f;
};

// A character's pose: layers applied in order, each blended over the result so far by its weight.
struct CharacterPose {
  std::vector<PoseLayer> layers;
};

// Whatever can say how a character stands right now; the animator implements it.
class PoseSource {
 public:
  virtual ~PoseSource() = default;
  virtual CharacterPose CurrentPose() const = 0;
};

}  // namespace gc
