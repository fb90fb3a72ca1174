/*
 * Rides a bike through the physics world, once flat out in a straight line and once through a bend
 * to a stop. The fixture seats a hero on it, so the values set on the dispatcher act as the
 * rider's input.
 */
#include "engine/physics/Rigidbody.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

class BikeRiding : public DrivingWorld {
 protected:
  void SetUp() override {
    Ground(3, 14);
    bike = Bike();
    Driver* hero = CreateWith<Driver>("Hero");
    // Set before he gets in, because in touch mode a false flag asks the driver to get out again
    // on a following frame.
    dispatcher.driving = true;
    ASSERT_TRUE(hero->GetIn(bike, nullptr));
    Seconds(0.5);
  }
  BikeController* bike = nullptr;
};

TEST_F(BikeRiding, RunsUpToItsOwnTopSpeedUpright) {
  dispatcher.accelFwd = 1.0f;
  Seconds(25.0);
  EXPECT_NEAR(bike->speed, bike->topSpeed, 8.0f);
  EXPECT_LT(bike->topSpeed, 160.0f) << "a bike is slower than a car";
  EXPECT_GT(bike->transform()->up().y, 0.95f);
  EXPECT_NEAR(bike->transform()->position().x, 0.0f, 3.0f);
}

TEST_F(BikeRiding, TurnsLeaningIntoTheBendWithoutFallingOver) {
  dispatcher.accelFwd = 0.4f;
  Seconds(3.0);
  ASSERT_GT(bike->speed, 25.0f);
  dispatcher.accelFwd = 0.3f;
  dispatcher.steerAmount = 1.0f;
  float startYaw = bike->transform()->eulerAngles().y;
  float lowestUp = 1.0f;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    lowestUp = std::min(lowestUp, bike->transform()->up().y);
  }
  EXPECT_GT(lowestUp, 0.9f) << "the body stays upright";
  // DeltaAngle takes the short way round the circle, so a yaw going from 350 to 50 degrees counts
  // as 60, not 300.
  EXPECT_GT(std::fabs(Mathf::DeltaAngle(startYaw, bike->transform()->eulerAngles().y)), 45.0f) << "it turned";
  EXPECT_LT(bike->leanAngle(), -5.0f) << "a right turn leans the rider right";
  dispatcher.steerAmount = 0.0f;
  dispatcher.accelFwd = 0.0f;
  dispatcher.brake = true;
  Seconds(8.0);
  EXPECT_LT(bike->speed, 1.0f);
  EXPECT_GT(bike->transform()->up().y, 0.95f) << "it stands when stopped";
}

}  // namespace
}  // namespace gc::test
