/*
 * Drives a car through the physics world and checks its speed, its coasting and how player input
 * reaches it. A hero is seated in the car first, then the tests set dispatcher values or send key
 * events, run some frames and read the controller back. Later tests cover a car held kinematic and
 * the views of the vehicle camera.
 */
#include "engine/physics/Rigidbody.h"
#include "kits/driving/Driver.h"
#include "kits/driving/VehicleCamera.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

class CarDriving : public DrivingWorld {
 protected:
  // A car with the player in it, so it takes the player's input.
  CarController* PlayerCar(CarController* car) {
    Driver* hero = CreateWith<Driver>("Hero");
    // The flag has to be up before the frames run: in touch mode the driver gets out when it is
    // false.
    dispatcher.driving = true;
    // An EXPECT and not an ASSERT, since ASSERT macros return without a value and this method must
    // return the car.
    EXPECT_TRUE(hero->GetIn(car, nullptr));
    return car;
  }
};

TEST_F(CarDriving, FullThrottleReachesAboutTheTopSpeedAndTheHandBrakeStopsIt) {
  // One tile wide and 16 long, the strip runs from z = -150 to z = 1450, which leaves room for the
  // whole run from z = 0.
  Ground(1, 16);
  CarController* car = PlayerCar(Car());
  car->topSpeed = 140.0f;
  Drive(0.5);
  dispatcher.accelFwd = 1.0f;
  Drive(28.0);
  EXPECT_NEAR(car->speed, 140.0f, 6.0f);
  EXPECT_GE(car->currentGear, 4);
  float travelled = car->transform()->position().z;
  EXPECT_GT(travelled, 700.0f);
  EXPECT_NEAR(car->transform()->position().x, 0.0f, 2.0f) << "it drifted off straight ahead";

  dispatcher.accelFwd = 0.0f;
  dispatcher.brake = true;
  Drive(12.0);
  EXPECT_LT(car->speed, 1.0f);
  EXPECT_TRUE(car->handBrakeInput);
  EXPECT_GT(car->transform()->up().y, 0.95f) << "it rolled over";
}

TEST_F(CarDriving, ReleasedAtFiftyItSlowsToRestInTenToFifteenSecondsAndStaysThere) {
  Ground(1, 16);
  CarController* car = PlayerCar(Car());
  Drive(0.5);
  dispatcher.accelFwd = 1.0f;
  while (car->speed < 50.0f) Drive(0.02);
  dispatcher.accelFwd = 0.0f;
  float coasted = 0.0f;
  // The 60 s cap ends the loop for a car that never comes to rest, and the upper bound below then
  // fails. Time is counted in steps of 0.1 s, so the result is no finer than that.
  while (car->speed > 0.5f && coasted < 60.0f) {
    Drive(0.1);
    coasted += 0.1f;
  }
  EXPECT_GE(coasted, 10.0f) << "engine braking as hard as a foot brake";
  EXPECT_LE(coasted, 15.0f) << "it coasts on and on";
  // At rest the engine's hold neither pushes it back nor lets it creep.
  float stoppedAt = car->transform()->position().z;
  Drive(3.0);
  EXPECT_NEAR(car->transform()->position().z, stoppedAt, 0.05f);
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

class ControlModes : public DrivingWorld {
 protected:
  // Leaves each test with a player-driven car in touch mode that has had 30 frames to settle on
  // its wheels.
  void SetUp() override {
    Ground();
    car = Car();
    Driver* hero = CreateWith<Driver>("Hero");
    dispatcher.driving = true;
    ASSERT_TRUE(hero->GetIn(car, nullptr));
    Frames(30);
  }
  CarController* car = nullptr;
};

TEST_F(ControlModes, TouchTakesTheDispatchersValues) {
  struct Case {
    float accelFwd, accelBack;
    float throttle;
  };
  // Forward wins unless it is 0; then the reverse request is the throttle.
  for (Case c : {Case{0.6f, -1.0f, 0.6f}, Case{0.0f, -0.7f, -0.7f}, Case{1.0f, 0.0f, 1.0f}, Case{0.0f, 0.0f, 0.0f}}) {
    dispatcher.accelFwd = c.accelFwd;
    dispatcher.accelBack = c.accelBack;
    Frames(2);
    EXPECT_FLOAT_EQ(car->throttleInput, c.throttle) << "forward " << c.accelFwd << ", back " << c.accelBack;
  }
  dispatcher.brake = true;
  dispatcher.shift = true;
  Frames(2);
  EXPECT_TRUE(car->handBrakeInput);
  EXPECT_TRUE(car->shiftInput);
}

TEST_F(ControlModes, TouchSteeringEasesTowardTheRequest) {
  dispatcher.steerAmount = 1.0f;
  Frames(2);  // one or two physics steps
  EXPECT_GT(car->steerInput, 0.0f);
  EXPECT_LT(car->steerInput, 0.2f) << "the wheel jumped to full lock";
  Seconds(0.5);
  // Exact equality holds because the easing lands on the request and doesn't merely approach it. A
  // change of 1 is done within 0.5 s, while the swing of 2 from full right to full left below must
  // take longer than 0.2 s.
  EXPECT_FLOAT_EQ(car->steerInput, 1.0f);
  dispatcher.steerAmount = -1.0f;
  Seconds(0.2);
  EXPECT_GT(car->steerInput, -1.0f);
  EXPECT_LT(car->steerInput, 1.0f);
}

TEST_F(ControlModes, SimpleReadsTheKeyboardAndIgnoresTheDispatcher) {
  dispatcher.mode = DrivingControlMode::simple;
  // These requests are set so that a leak from the dispatcher would show: in touch mode, with no
  // forward request, the reverse request of -1 would become the throttle and the brake would set
  // the hand brake.
  dispatcher.accelBack = -1.0f;
  dispatcher.steerAmount = -1.0f;
  dispatcher.brake = true;
  dispatcher.driving = false;  // simple mode gets out by F alone
  Frames(2);
  EXPECT_FLOAT_EQ(car->throttleInput, 0.0f);
  EXPECT_FALSE(car->handBrakeInput);
  EXPECT_TRUE(car->isPlayerDriven());

  InputEvents::KeyDown(KeyCode::W);
  InputEvents::KeyDown(KeyCode::D);
  InputEvents::KeyDown(KeyCode::Space);
  InputEvents::KeyDown(KeyCode::LeftShift);
  Seconds(0.5);
  EXPECT_GT(car->throttleInput, 0.9f);
  EXPECT_GT(car->steerInput, 0.5f);
  EXPECT_TRUE(car->handBrakeInput);
  EXPECT_TRUE(car->shiftInput);
  InputEvents::KeyUp(KeyCode::Space);
  InputEvents::KeyUp(KeyCode::LeftShift);
  Frames(2);
  EXPECT_FALSE(car->handBrakeInput);
  EXPECT_FALSE(car->shiftInput);
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

TEST_F(ControlModes, AKinematicCarIsPlacedByItsTransformAndDrivesAgainWhenReleased) {
  Rigidbody* body = car->body();
  body->SetIsKinematic(true);
  // The throttle stays at full through both halves, so the car's stillness comes from the
  // kinematic body alone. The yaw of 90 degrees faces it along +X, which is why the release is
  // checked by x growing from 20 past 25.
  dispatcher.accelFwd = 1.0f;
  car->transform()->SetPositionAndRotation({20, 0.9f, 10}, Quaternion::Euler(0, 90, 0));
  Seconds(1.0);
  EXPECT_NEAR(car->transform()->position().x, 20.0f, 0.01f) << "a scripted scene holds it where it put it";
  EXPECT_NEAR(car->transform()->eulerAngles().y, 90.0f, 0.1f);
  body->SetIsKinematic(false);
  Seconds(2.0);
  EXPECT_GT(car->transform()->position().x, 25.0f) << "released, it drives off the way it faces";
}

TEST_F(ControlModes, NextViewRunsThroughEveryViewAndBackToTheChase) {
  auto* camera = CreateWith<VehicleCamera>("Camera");
  camera->SetTarget(car->transform());
  // View 0 is the chase and view n uses switchViews[n - 1], so three entries make four stops and
  // the fourth NextView wraps to 0. That is also why index 1 is compared with switchViews[0]
  // below.
  ASSERT_EQ(camera->switchViews.size(), 3u);
  std::vector<int> seen{camera->viewIndex};
  for (int i = 0; i < 4; ++i) {
    camera->NextView();
    seen.push_back(camera->viewIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
  camera->viewIndex = 1;  // the bonnet view sits on the car, looking down the road
  Frames(1);
  EXPECT_LT(
      Vector3::Distance(camera->transform()->position(), car->transform()->TransformPoint(camera->switchViews[0])),
      0.01f);
  EXPECT_GT(Vector3::Dot(camera->transform()->forward(), car->transform()->forward()), 0.99f);
}

}  // namespace
}  // namespace gc::test
