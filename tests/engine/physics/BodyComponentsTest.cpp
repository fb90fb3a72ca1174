/*
 * Runs rigidbodies and colliders on game objects through whole frames and checks the traffic
 * between physics and the scene. Simulated poses must reach the transforms, transforms written by
 * game code must reach the bodies, and contacts must arrive as events. Recorders attached with
 * Record put the events into a shared log as "receiver:event:other", which Count searches, so a
 * recorder has to be in place before the contact it should hear.
 */
#include "tests/engine/physics/ComponentFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

TEST_F(PhysicsComponents, FallingBallLandsAndHearsTheGroundBeneathIt) {
  Ground();
  GameObject* ball = Ball("Ball", {0, 3, 0});
  EventRecorder* r = Record(ball);
  Seconds(2.0);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "the body wrote its pose back";
  // Exactly one, although the ball stays on the ground: lasting contact is not a new enter.
  EXPECT_EQ(Count("Ball:CollisionEnter:Ground"), 1);
  ASSERT_GT(r->lastCollision.contactCount(), 0);
  EXPECT_NEAR(r->lastCollision.GetContact(0).normal.y, 1.0f, 0.01f) << "the normal points at the receiver";
  // A fall of 2.5 m ends at about 7 m/s under normal gravity, so 3 leaves ample room.
  EXPECT_GT(r->lastCollision.relativeVelocity.magnitude(), 3.0f);
  EXPECT_EQ(r->lastCollision.rigidbody, nullptr);
}

TEST_F(PhysicsComponents, IgnoredLayersNeitherCollideNorReport) {
  Physics::IgnoreLayerCollision(8, 9);
  // Asked in the opposite order, since the rule holds for the pair.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Ground()->SetLayer(8);
  GameObject* ball = Ball("Ball", {0, 3, 0});
  ball->SetLayer(9);
  Record(ball);
  Seconds(1.0);
  EXPECT_TRUE(log.empty());
  // One second of free fall from 3 m ends near -1.9, so the ball went through the ground.
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

// The body's object hears what its child colliders touch, and the collision names the body's object.
TEST_F(PhysicsComponents, ChildCollidersJoinTheParentBody) {
  Ground();
  GameObject* car = Create("Car");
  car->transform()->SetPosition({0, 2, 0});
  auto* rb = car->AddComponent<Rigidbody>();
  GameObject* bumper = Create("Bumper", car->transform());
  // The box's middle is 0.5 m below the car and its underside 1 m below, so the car comes to rest
  // at y = 1.
  bumper->transform()->SetLocalPosition({0, -0.5f, 0});
  auto* box = bumper->AddComponent<BoxCollider>();
  Record(car);
  Record(bumper);
  // Holds before any frame has run.
  EXPECT_EQ(box->attachedRigidbody(), rb);
  Seconds(2.0);
  EXPECT_NEAR(car->transform()->position().y, 1.0f, 0.05f) << "the child box carries the car";
  EXPECT_EQ(Count("Car:CollisionEnter:Ground"), 1);
  EXPECT_EQ(Count("Bumper:CollisionEnter:Ground"), 1);

  // Take the body away: the bumper stays where it is, as a static collider.
  Object::Destroy(rb);
  Frames(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  GameObject* ball = Ball("Ball", {0, 3, 0});
  Seconds(2.0);
  EXPECT_NEAR(ball->transform()->position().y, 1.0f + 0.5f, 0.1f) << "lands on the static bumper";
}

TEST_F(PhysicsComponents, WritingTheTransformTeleportsAndKeepsVelocity) {
  GameObject* ball = Ball("Ball", {0, 10, 0});
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetVelocity({2, 0, 0});
  Frames(6);
  ball->transform()->SetPosition({50, 10, 0});
  Frames(6);
  // The six frames after the jump last 0.1 s, in which 2 m/s adds 0.2 m.
  EXPECT_NEAR(ball->transform()->position().x, 50.0f + 2.0f * 0.1f, 0.05f);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsComponents, KinematicBodyFollowsItsTransformAndPushes) {
  Ground();
  GameObject* crate = Create("Crate");
  crate->transform()->SetPosition({0, 0.5f, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  GameObject* door = Create("Door");
  door->transform()->SetPosition({-2, 0.5f, 0});
  door->AddComponent<BoxCollider>();
  door->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(5);
  // The door moves 60 * 0.05 = 3 m, from x = -2 to 1, so its front face ends at 1.5. A crate left
  // unpushed would still be at 0.
  for (int i = 0; i < 60; ++i) {
    door->transform()->SetPosition(door->transform()->position() + Vector3{0.05f, 0, 0});
    Frames(1);
  }
  EXPECT_GT(crate->transform()->position().x, 1.2f);
}

TEST_F(PhysicsComponents, KinematicOnTheGroundIsSilentUntilItTurnsDynamic) {
  Ground();
  GameObject* box = Create("Box");
  box->transform()->SetPosition({0, 0.5f, 0});
  box->AddComponent<BoxCollider>();
  auto* rb = box->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  Record(box);
  Frames(10);
  // The box touches the ground from the start, but a kinematic body resting on a static one
  // reports nothing.
  EXPECT_TRUE(log.empty());
  rb->SetIsKinematic(false);
  Frames(3);
  EXPECT_EQ(Count("Box:CollisionEnter:Ground"), 1);
}

TEST_F(PhysicsComponents, BadColliderIsLoggedWithTheObjectPath) {
  LogCapture logs;
  GameObject* parent = Create("Street");
  GameObject* crate = Create("Crate", parent->transform());
  // No height, so no usable box.
  crate->AddComponent<BoxCollider>()->SetSize({1, 0, 1});
  crate->AddComponent<Rigidbody>();
  Frames(2);
  EXPECT_TRUE(logs.Contains("Street/Crate"));
  // Exactly zero: had the body been simulated, gravity would have moved it in these frames.
  EXPECT_EQ(crate->transform()->position().y, 0.0f) << "left out of the step";
}

TEST_F(PhysicsComponents, InterpolationStaysSmoothAfterTwoDaysOfPlay) {
  // Both clocks are moved together, so no fixed steps are owed. At 172,800 s a float can only step
  // by 1/64 s, more than a whole frame here, so times kept as floats would make the motion jerk.
  world().clock().time = world().clock().fixedTime = 2 * 86400.0;
  frameSeconds = 1.0 / 144.0;  // most frames fall between fixed steps
  GameObject* ball = Ball("Ball", {0, 5, 0});
  auto* body = ball->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  body->SetVelocity({1, 0, 0});
  Frames(10);
  float last = ball->transform()->position().x;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    float x = ball->transform()->position().x;
    // At 1 m/s each frame should add its own length, about 0.0069 m. Without interpolation x would
    // stand still on most frames and jump on the others.
    EXPECT_NEAR(x - last, frameSeconds, 0.5 * frameSeconds) << "frame " << i;
    last = x;
  }
}

}  // namespace
}  // namespace gc::test
