#pragma once

namespace gc {

class GameObject;

// The control dispatcher as the mission controller sees it when the hero boards or leaves the
// helicopter: an armed helicopter (one with a fire checker) gets its guns and fire button while
// he flies it, and loses them, with the fire button let go, when he gets out. The player
// module's dispatcher implements it; an unarmed helicopter is left alone.
class VehicleGuns {
 public:
  virtual ~VehicleGuns() = default;
  virtual void ArmHelicopter(GameObject* helicopter, bool armed) = 0;
};

}  // namespace gc
