#pragma once
#include "engine/core/Script.h"
#include "game/session/HelicopterControls.h"
#include "game/session/HeroControls.h"
#include "game/session/VehicleExit.h"
#include "game/session/VehicleSeat.h"

namespace gc::test {

// Stand in for the components that the player and vehicle modules build on this one's interfaces.
class HeroControlStandIn : public Script, public HeroControls {
 public:
  void StopHeroControls() override { SetEnabled(false); }
  void EndFlight() override { ++flightsEnded; }
  void LeaveShootingMode() override { ++shootingLeft; }
  int flightsEnded = 0;
  int shootingLeft = 0;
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

// A helicopter or tank as the mission controller sees it: a seat that remembers being boarded
// and says whether it has landed.
class SeatStandIn : public Script, public VehicleSeat, public HelicopterControls {
 public:
  void SetBoarded(bool on) override {
    boarded = on;
    ++switches;
  }
  bool hasLanded() const override { return landed; }
  bool boarded = false;
  bool landed = true;
  int switches = 0;
};

}  // namespace gc::test
