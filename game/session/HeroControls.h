#pragma once

namespace gc {

// The hero's controls as the mission controller sees them. The player module's controller
// implements this on the hero's object; the mission controller stops it when the hero dies and
// ends his flight before he boards a vehicle.
class HeroControls {
 public:
  virtual ~HeroControls() = default;
  virtual void StopHeroControls() = 0;
  // A jetpack flight ends at once and the hero stands on his feet again (before he boards).
  virtual void EndFlight() = 0;
  // Shooting mode ends (the hero is about to board a vehicle); nothing happens outside it.
  virtual void LeaveShootingMode() = 0;
};

}  // namespace gc
