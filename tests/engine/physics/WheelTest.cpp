/*
 * Tests wheels directly on the physics world, without components: a body with four wheels is
 * driven by setting wheel inputs and stepping the world. Step counts stand for time, 50 steps to
 * the second. The driving tests first let the car settle for that long.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace gc::test {
namespace {

class Wheels : public PhysicsFixture {
 protected:
  // A 1,200 kg car of 4.2 m by 1.8 m on four wheels, standing on the ground.
  void SetUp() override {
    Ground();
    BodyDesc d;
    d.name = "car";
    d.type = BodyType::Dynamic;
    d.mass = 1200.0f;
    d.pose.position = {0, 1.0f, 0};
    car = world.CreateBody(d);
    world.AddShape(car, Box({1.8f, 0.6f, 4.2f}));
    world.SetCenterOfMass(car, {0, -0.3f, 0});
    // The front pair comes first, so wheels[0] and wheels[1] are at z = 1.4. The steering test
    // relies on this order.
    for (Vector3 at : {Vector3{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}}) {
      WheelDesc w;
      w.center = at;
      w.radius = 0.35f;
      w.suspensionDistance = 0.3f;
      wheels.push_back(world.AddWheel(car, w));
    }
  }
  // Gives all four wheels the same input before each step. A steer value would therefore turn the
  // rear wheels too, so the steering test sets its inputs itself.
  void Drive(float motor, float brake, float steer, int steps) {
    for (int i = 0; i < steps; ++i) {
      for (WheelId w : wheels) world.SetWheelInput(w, motor, brake, steer);
      world.Step(kStep);
    }
  }
  // The length of the whole velocity: it has no sign and includes vertical motion, so direction
  // needs a check of its own.
  float speed() { return world.velocity(car).magnitude(); }

  BodyId car;
  std::vector<WheelId> wheels;
};

TEST_F(Wheels, CarSettlesOnItsSuspension) {
  Drive(0, 0, 0, 100);
  for (WheelId w : wheels) {
    EXPECT_TRUE(world.wheelState(w).isGrounded);
    // Strictly between 0 and the suspension distance of 0.3, so the spring carries load without
    // reaching the end of its travel.
    EXPECT_GT(world.wheelState(w).compression, 0.0f);
    EXPECT_LT(world.wheelState(w).compression, 0.3f);
  }
  EXPECT_LT(speed(), 0.05f);
  // The box is 0.6 high, so its underside is 0.3 below the body's position.
  float bottom = world.pose(car).position.y - 0.3f;
  EXPECT_GT(bottom, 0.15f) << "the body rides on its springs, not on the ground";
}

TEST_F(Wheels, MotorTorqueAcceleratesAndBrakeStops) {
  Drive(0, 0, 0, 50);
  Drive(600, 0, 0, 150);  // 3 s
  float fast = speed();
  EXPECT_GT(fast, 5.0f);
  EXPECT_GT(world.velocity(car).z, 0.0f) << "forward is +z";
  EXPECT_GT(world.wheelState(wheels[0]).rpm, 100.0f);
  EXPECT_NEAR(world.pose(car).position.x, 0.0f, 0.2f) << "straight ahead without steering";
  Drive(0, 3000, 0, 150);
  EXPECT_LT(speed(), 0.05f);
  EXPECT_NEAR(world.wheelState(wheels[0]).rpm, 0.0f, 1.0f);
  // A speed below the limit could still hide a slow creep, so the position is compared over one
  // more second.
  float z = world.pose(car).position.z;
  Drive(0, 3000, 0, 50);
  EXPECT_NEAR(world.pose(car).position.z, z, 0.01f) << "holds still under the brake";
}

TEST_F(Wheels, SteeringTurnsTheCar) {
  Drive(0, 0, 0, 50);
  for (int i = 0; i < 200; ++i) {
    world.SetWheelInput(wheels[0], 400, 0, 20);
    world.SetWheelInput(wheels[1], 400, 0, 20);
    world.SetWheelInput(wheels[2], 400, 0, 0);
    world.SetWheelInput(wheels[3], 400, 0, 0);
    world.Step(kStep);
  }
  EXPECT_GT(world.pose(car).position.x, 2.0f) << "a positive steer angle turns right (+x)";
}

}  // namespace
}  // namespace gc::test
