/*
 * Sets static members of the player and session classes to values unlike their starting ones, then
 * makes a second World and checks that they read as at a fresh start.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/player/GameControl.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/session/DataHolderScript.h"
#include "game/session/GameManager.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

using ClassValuesTest = test::TestWorld;

// What one run leaves in the classes' statics must not reach the next test, scenario file or run.
TEST_F(ClassValuesTest, ANewWorldStartsWithNoneOfTheLastOnesClassValues) {
  GameControl::manager = CreateWith<GameControl>("Dispatcher");
  GameControl::accelFwd = 1.0f;
  GameControl::steerAmount = -0.5f;
  GameControl::driving = GameControl::jump = GameControl::brake = true;
  Gun::isFire = Gun::isFireHelicopter = true;
  PlayerController::instance = CreateWith<PlayerController>("Hero");
  GameManager::isRestart = true;
  DataHolderScript::CurrLevelIndex = 6;

  // Constructing the World is the step under test. The test destroys none of the objects made
  // above, so the two pointers must be emptied by the reset itself, not by their objects going
  // away.
  World next;
  EXPECT_FALSE(GameControl::manager);
  EXPECT_EQ(GameControl::accelFwd, 0.0f);
  EXPECT_EQ(GameControl::steerAmount, 0.0f);
  EXPECT_FALSE(GameControl::driving || GameControl::jump || GameControl::brake);
  EXPECT_FALSE(Gun::isFire || Gun::isFireHelicopter);
  EXPECT_FALSE(PlayerController::instance);
  EXPECT_FALSE(GameManager::isRestart);
  EXPECT_EQ(DataHolderScript::CurrLevelIndex, 0);
}

}  // namespace
