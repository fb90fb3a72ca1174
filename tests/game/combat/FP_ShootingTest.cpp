/*
 * Holds the mouse button down over simulated time and counts the cartridge copies the launcher
 * leaves in the world. The fixture wires the launcher to an inactive original and a spawn point,
 * and Cartridges counts by name.
 */
#include "game/combat/FP_Shooting.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

class FP_ShootingTest : public TestWorld {
 protected:
  FP_ShootingTest() {
    // Input state is shared between tests, so it is reset before and after each one.
    Input::Reset();
    cartridge = Create("Cartridge");
    cartridge->SetActive(false);
    launcher = CreateWith<FP_Shooting>("Launcher");
    launcher->ShootingSlowness = 0.5f;
    launcher->Cardridge = cartridge;
    launcher->SpawnPositionCar = Create("Spawn");
    launcher->SpawnPositionCar->transform()->SetPosition({0, 1, 0});
  }
  ~FP_ShootingTest() override { Input::Reset(); }
  static int Cartridges() {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test that copies pass too.
    World::current().ForEachLiveObject([&](GameObject* go) { n += go->name().rfind("Cartridge", 0) == 0; });
    return n - 1;  // less the original
  }
  GameObject* cartridge = nullptr;
  FP_Shooting* launcher = nullptr;
};

TEST_F(FP_ShootingTest, HeldButtonThrowsOneCartridgeEachSlownessBesideTheSpawn) {
  Frames(1);
  EXPECT_EQ(Cartridges(), 0);
  InputEvents::MouseButtonDown(0);
  Seconds(1.2);  // at the press, 0.5 s and 1.0 s later
  InputEvents::MouseButtonUp(0);
  // A further second with the button up must add nothing to the three.
  Seconds(1.0);
  EXPECT_EQ(Cartridges(), 3);
  EXPECT_FALSE(launcher->beingHandled);
  World::current().ForEachLiveObject([&](GameObject* go) {
    if (go != cartridge && go->name().rfind("Cartridge", 0) == 0) {
      EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 0));  // one metre to the spawn's right
    }
  });
}

}  // namespace
}  // namespace gc::test
