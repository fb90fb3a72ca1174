#pragma once

namespace gc {

// The hero's controls as the mission controller sees them. The player module's controller
// implements this on the hero's object; the mission controller stops it when the hero dies.
class HeroControls {
 public:
  virtual ~HeroControls() = default;
  virtual void StopHeroControls() = 0;
};

}  // namespace gc
