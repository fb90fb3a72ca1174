#pragma once

namespace gc {

// The helicopter's flight controller as the mission controller sees it. The vehicle module's
// controller implements this on a component of the helicopter; the mission controller finds it
// when the level starts and lets the hero climb out only once it has landed.
class HelicopterControls {
 public:
  virtual ~HelicopterControls() = default;
  virtual bool hasLanded() const = 0;
};

}  // namespace gc
