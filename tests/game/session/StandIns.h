#pragma once
#include "engine/core/Script.h"
#include "game/session/HelicopterControls.h"
#include "game/session/HeroControls.h"
#include "game/session/VehicleExit.h"

namespace gc::test {

// Stand in for the components that the player and vehicle modules build on this one's interfaces.
class HeroControlStandIn : public Script, public HeroControls {
 public:
  void StopHeroControls() override { SetEnabled(false); }
  void EndFlight() override { ++flightsEnded; }
  int flightsEnded = 0;
};
class VehicleExitStandIn : public Script, public VehicleExit {
 public:
  void GetOutVehicle() override { ++exits; }
  int exits = 0;
};
class HeliControlStandIn : public Script, public HelicopterControls {
 public:
  bool hasLanded() const override { return false; }
};

}  // namespace gc::test
