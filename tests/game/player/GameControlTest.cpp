/*
 * Checks GameControl as the meeting point of the on-screen controls, the keyboard and the driving
 * kit. Requests are written into static values by calls or by keys, and the kit reads them back
 * through the request methods. Key changes show after a frame, so the keyboard tests run one after
 * each change. The timed tests stop just before and just after a deadline.
 */
#include "game/player/GameControl.h"

#include <gtest/gtest.h>

#include "engine/input/InputEvents.h"
#include "game/session/GameManager.h"
#include "kits/driving/GameInterface.h"
#include "tests/game/player/HeroFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

class GameControlTest : public HeroFixture {
 protected:
  GameControlTest() {
    control = CreateWith<GameControl>("GameControl");
    control->controlMode = ControlMode::touch;
    Frames(1);
  }
  GameControl* control = nullptr;
};

TEST_F(GameControlTest, IsTheDispatcherAndTheDrivingKitsSource) {
  EXPECT_EQ(GameControl::manager.get(), control);
  EXPECT_EQ(DrivingInputSource::current(), control);
  EXPECT_EQ(control->drivingMode(), DrivingControlMode::touch);
  control->VehicleAccelForward(0.7f);
  control->VehicleAccelBack(-0.4f);
  control->VehicleSteer(-0.3f);
  control->VehicleHandBrake(true);
  // A jump request is held until it is cleared; reading it through jumpRequest does not use it up.
  control->Jumping();
  EXPECT_FLOAT_EQ(control->forwardRequest(), 0.7f);
  EXPECT_FLOAT_EQ(control->reverseRequest(), -0.4f);
  EXPECT_FLOAT_EQ(control->steerRequest(), -0.3f);
  EXPECT_TRUE(control->handBrakeRequest());
  EXPECT_TRUE(control->jumpRequest());
  control->ClearJumpRequest();
  EXPECT_FALSE(GameControl::jump);
}

TEST_F(GameControlTest, DrivingRequestsAreLockedOutForThreeSeconds) {
  control->GetInVehicle();
  EXPECT_TRUE(GameControl::driving);
  EXPECT_FLOAT_EQ(control->drivingTimer, 3.0f);
  Seconds(2.0);
  // Refused: neither the request nor the lock-out changes.
  control->GetOutVehicle();
  // After two of the three seconds, one is left. A served GetOutVehicle would have cleared
  // driving, and a served GetInVehicle would have set the timer back to 3.
  control->GetInVehicle();
  EXPECT_TRUE(GameControl::driving);
  EXPECT_NEAR(control->drivingTimer, 1.0f, 0.02f);
  // 2.0 + 1.05 seconds passes the end of the lock-out; the timer stops at zero instead of running
  // below it.
  Seconds(1.05);
  EXPECT_FLOAT_EQ(control->drivingTimer, 0.0f);
  control->GetOutVehicle();
  EXPECT_FALSE(GameControl::driving);
  EXPECT_FLOAT_EQ(control->drivingTimer, 3.0f);
}

TEST_F(GameControlTest, KeyboardFallbackLetsTheLastSteeringKeyWin) {
  InputEvents::KeyDown(KeyCode::D);
  Frames(1);
  EXPECT_FLOAT_EQ(GameControl::steerAmount, 1.0f);
  InputEvents::KeyDown(KeyCode::A);
  Frames(1);
  EXPECT_FLOAT_EQ(GameControl::steerAmount, -1.0f);
  // Releasing A centres the wheel although D is still held.
  InputEvents::KeyUp(KeyCode::A);
  Frames(1);
  EXPECT_FLOAT_EQ(GameControl::steerAmount, 0.0f);
  // D and A going down in one frame: A is read last.
  InputEvents::KeyUp(KeyCode::D);
  Frames(1);
  InputEvents::KeyDown(KeyCode::D);
  InputEvents::KeyDown(KeyCode::A);
  Frames(1);
  EXPECT_FLOAT_EQ(GameControl::steerAmount, -1.0f);
}

TEST_F(GameControlTest, KeyboardFallbackThrottle) {
  InputEvents::KeyDown(KeyCode::W);
  // Forward and back are separate values, so W and S held together give 1 and -1 and do not cancel
  // out. Releasing W clears only the forward one.
  InputEvents::KeyDown(KeyCode::S);
  Frames(1);
  EXPECT_FLOAT_EQ(GameControl::accelFwd, 1.0f);
  EXPECT_FLOAT_EQ(GameControl::accelBack, -1.0f);
  InputEvents::KeyUp(KeyCode::W);
  Frames(1);
  EXPECT_FLOAT_EQ(GameControl::accelFwd, 0.0f);
  EXPECT_FLOAT_EQ(GameControl::accelBack, -1.0f);
}

TEST_F(GameControlTest, GettingInLeavesShootingMode) {
  StartHero();
  player->ShowShootingMode();
  ASSERT_TRUE(player->shootModeStatus);
  auto* game = CreateWith<GameManager>("GameManager");
  // The hero must be the active player before GetInVehicle is called, since that call is what has
  // to end his shooting mode.
  game->SetActivePlayer(hero);
  control->GetInVehicle();
  EXPECT_FALSE(player->shootModeStatus);
  EXPECT_FALSE(player->shootingControls->activeSelf());
}

TEST_F(GameControlTest, ControlOffBringsThePlayerPanelBackAfterTwoSeconds) {
  control->gameUI = CreateWith<GameInterface>("Controls");
  GameObject* panel = Create("PlayerControl");
  panel->SetActive(false);
  control->gameUI->playerControl = panel;
  control->StartControlOff();
  Seconds(1.9);
  EXPECT_FALSE(panel->activeSelf());
  // 1.9 + 0.2 = 2.1 seconds, so the two checks lie on either side of the two-second mark.
  Seconds(0.2);
  EXPECT_TRUE(panel->activeSelf());
  // A panel gone by then is skipped.
  Object::Destroy(panel);
  // Gives the destruction a frame to take effect before the countdown starts again.
  Frames(1);
  LogCapture logs;
  control->StartControlOff();
  Seconds(2.2);
  EXPECT_FALSE(logs.Contains("Exception"));
}

}  // namespace
}  // namespace gc::test
