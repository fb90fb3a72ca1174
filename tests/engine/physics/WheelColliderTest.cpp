/*
 * Drives a car built from components: a box body with four wheel objects as children settles on
 * the ground, speeds up under motor torque and brakes to a stop. The wheels act on the Rigidbody
 * of their parent object, and a torque stays set over the following frames until the test changes
 * it.
 */
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/ComponentFixture.h"

namespace gc::test {
namespace {

TEST_F(PhysicsComponents, WheelColliderCarAcceleratesAndStops) {
  Ground();
  GameObject* car = Create("Car");
  car->transform()->SetPosition({0, 1, 0});
  car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.2f});
  auto* rb = car->AddComponent<Rigidbody>();
  rb->SetMass(1200.0f);
  rb->SetCenterOfMass({0, -0.3f, 0});
  std::vector<WheelCollider*> wheels;
  for (Vector3 at : {Vector3{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}}) {
    GameObject* w = Create("Wheel", car->transform());
    w->transform()->SetLocalPosition(at);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->SetRadius(0.35f);
    wheels.push_back(wheel);
  }
  // Lets the car drop onto its wheels before any torque is applied.
  Seconds(1.0);
  EXPECT_TRUE(wheels[0]->isGrounded());
  for (auto* w : wheels) w->SetMotorTorque(600.0f);
  Seconds(3.0);
  EXPECT_GT(rb->velocity().z, 5.0f);
  EXPECT_GT(wheels[2]->rpm(), 100.0f);
  Vector3 pos;
  Quaternion rot;
  wheels[0]->GetWorldPose(pos, rot);
  // The wheel is mounted 1.4 ahead of the car's origin, so its world pose has to travel with the
  // car.
  EXPECT_NEAR(pos.z, car->transform()->position().z + 1.4f, 0.1f);
  for (auto* w : wheels) {
    w->SetMotorTorque(0.0f);
    w->SetBrakeTorque(3000.0f);
  }
  Seconds(3.0);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f)
      << rb->velocity().x << " " << rb->velocity().y << " " << rb->velocity().z;
  WheelHit hit;
  ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
}

}  // namespace
}  // namespace gc::test
