/*
 * Flies a simulated helicopter through ground rest, climb, hover, landing, turning and forward
 * flight, and checks engine force, body motion and visual lean. A case sets virtual axes or
 * controller fields, advances the world, then reads the results from the rigidbody, the controller
 * and the visual body. Flight cases begin with the fixture's climb, because an idle stick leaves
 * the craft on the ground. Stick values persist between steps until they are set again, so a case
 * that changes manoeuvre has to replace them.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "tests/game/vehicles/HeliFixture.h"

namespace gc::test {
namespace {

using HeliFlight = HeliWorld;

TEST_F(HeliFlight, SitsOnTheGroundUntilTheEngineIsPastThirtyPercent) {
  Seconds(2.0);
  EXPECT_FALSE(controller->_takeOff);
  EXPECT_TRUE(controller->landed);
  EXPECT_TRUE(controller->touchDown);
  EXPECT_NEAR(Height(), 0.15f, 0.05f);
  EXPECT_NEAR(controller->CurEngineForce, 1300.0f, 5.0f);  // idle stick spools nothing up on the ground
}

TEST_F(HeliFlight, ClimbsOnTheAxisThenSettlesAtNinetyPercentAndHovers) {
  Climb(3.0);
  EXPECT_TRUE(controller->_takeOff);
  EXPECT_FALSE(controller->landed);
  EXPECT_GT(Height(), 2.0f);
  Seconds(6.0);
  EXPECT_NEAR(controller->GetEngineForceValue(), 0.9f, 0.02f);
  // Comparing two velocities one second apart measures the net acceleration, so a craft still
  // drifting up or down can pass as long as lift and weight nearly cancel.
  float rising = body->velocity().y;
  Seconds(1.0);
  // Without lift the fall would gain 9.8 m/s in that second; the idle engine nearly balances it.
  EXPECT_NEAR(body->velocity().y, rising, 0.5f);
  EXPECT_GT(Height(), 2.0f);
}

TEST_F(HeliFlight, SinksOnTheAxisAndLandsAgain) {
  Climb(3.0);
  Seconds(6.0);
  float top = Height();
  // The axis stays down through both waits, 4.5 s in all: the first shows the sink under way, the
  // second gives it time to reach the ground.
  Input::SetVirtualAxis("Up/Down", -1.0f);
  Seconds(0.5);
  EXPECT_LT(Height(), top - 0.3f);
  Seconds(4.0);
  EXPECT_TRUE(controller->touchDown);
  EXPECT_TRUE(controller->landed);
  EXPECT_NEAR(Height(), 0.15f, 0.05f);
}

// A half-pressed climb axis neither spools nor climbs: it is the plain hover lift.
TEST_F(HeliFlight, AHalfClimbAxisKeepsTheEngineWhereItIs) {
  Climb(3.0);
  Seconds(3.0);
  Input::SetVirtualAxis("Up/Down", 0.5f);
  float engine = controller->CurEngineForce;
  Seconds(1.0);
  EXPECT_NEAR(controller->CurEngineForce, engine, 1.0f);
}

TEST_F(HeliFlight, YawsWithTheStickAndTheBodyLeansIntoTheTurn) {
  Climb(3.0);
  Sticks(0, 1, 0);
  Seconds(1.0);
  EXPECT_GT(body->angularVelocity().y, 0.2f);
  // Euler angles may come back as 0 to 360, so a lean of 340 has to be folded to -20 before it can
  // be compared with a negative bound.
  float lean = HeliController::ClampAngle(copterBody->localEulerAngles().z);
  EXPECT_LT(lean, -10.0f);
  EXPECT_GE(lean, -controller->MaxAngle - 1.0f);
  Sticks(0, -1, 0);
  Seconds(2.0);
  EXPECT_LT(body->angularVelocity().y, -0.2f);
}

// Exactly half a stick is inside neither band: the yaw is neither driven nor damped.
TEST_F(HeliFlight, AHalfYawStickNeitherTurnsNorDamps) {
  Climb(3.0);
  Sticks(0, 1, 0);
  Seconds(1.0);
  float turning = body->angularVelocity().y;
  Sticks(0, 0.5f, 0);
  Frames(1);
  EXPECT_NEAR(body->angularVelocity().y, turning, std::fabs(turning) * 0.1f);
  Sticks(0, 0, 0);
  Seconds(3.0);
  EXPECT_NEAR(body->angularVelocity().y, 0.0f, 0.05f) << "the idle stick damps the yaw";
}

TEST_F(HeliFlight, FliesForwardLeaningInAndNeverPastTheSpeedLimit) {
  controller->MaxSpeed = 8.0f;
  Climb(3.0);
  Sticks(0, 0, 1);
  Seconds(6.0);
  Vector3 v = body->velocity();
  EXPECT_GT(v.z, 5.0f);
  EXPECT_LE(v.magnitude(), controller->MaxSpeed + 0.5f);
  EXPECT_GT(HeliController::ClampAngle(copterBody->localEulerAngles().x), 5.0f);
  Sticks(0, 0, 0);
  Seconds(3.0);
  EXPECT_NEAR(copterBody->localEulerAngles().x, 0.0f, 3.0f) << "the body levels again";
}

TEST_F(HeliFlight, AboveTheHeightLimitItSinksOnePercentOfTheWayEachStep) {
  controller->MaxHeight = 10.0f;
  // Putting the engine at its hover share cancels most of the weight, so the height change comes
  // almost entirely from the pull towards MaxHeight.
  controller->CurEngineForce = 0.9f * controller->MaxEngineForce;
  body->SetPosition({0, 20, 0});
  Seconds(1.0);  // 50 steps: 10 + 10 x 0.99^50
  EXPECT_NEAR(Height(), 16.05f, 0.5f);
}

TEST_F(HeliFlight, AnEngineTopBelowTheStartingForceIsClampedInTheFirstStep) {
  controller->MaxEngineForce = 1000.0f;
  Frames(2);
  EXPECT_LE(controller->CurEngineForce, 1000.0f);
  EXPECT_GT(controller->CurEngineForce, 990.0f);
}

TEST_F(HeliFlight, WithoutControlsTheEngineRunsDownAndTheCraftComesDown) {
  Climb(3.0);
  controller->EnableControls = false;
  float engine = controller->CurEngineForce;
  Seconds(1.0);
  // One second without controls costs about 0.3 of MaxEngineForce; with a top of 10000, for
  // example, the force would fall by 3000.
  EXPECT_NEAR(controller->CurEngineForce, engine - 0.3f * controller->MaxEngineForce, 200.0f);
  Seconds(6.0);
  EXPECT_FALSE(controller->_takeOff);
  EXPECT_TRUE(controller->landed);
}

// The sign of the input is dropped first, then anything above 270 loses 360: -350 becomes 350 and
// then -10, while 270 itself stays.
TEST(HeliClampAngle, FoldsAnglesPastThreeQuartersIntoNegatives) {
  struct Case {
    float in, out;
  } cases[] = {{10, 10}, {-10, 10}, {270, 270}, {271, -89}, {350, -10}, {-350, -10}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(HeliController::ClampAngle(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace gc::test
