/*
 * Drives PhysicsWorld directly, without game objects, to pin down how bodies answer to forces,
 * drag, limits, constraints, teleports, shape changes and bad input. A typical test sets a body
 * up, calls a setter, takes fixed steps and reads the pose or velocity back. Table tests build a
 * new world for each row, so no motion carries over from one row to the next; the others use the
 * fixture's world.
 */
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

using Bodies = PhysicsFixture;

// Gravity and angular drag are off, so the velocity read after a step holds only what the test put
// in. The world is a parameter because the table tests make their own.
BodyId FreeBall(PhysicsWorld& w, float mass) {
  BodyDesc d;
  d.name = "ball";
  d.type = BodyType::Dynamic;
  d.mass = mass;
  d.useGravity = false;
  d.angularDrag = 0.0f;
  BodyId b = w.CreateBody(d);
  ShapeDesc s;
  s.type = ShapeType::Sphere;
  s.radius = 0.5f;
  w.AddShape(b, s);
  return b;
}

// One step of each mode on a 2 kg ball: the velocity it gains.
TEST_F(Bodies, ForceModesChangeVelocityByTheirOwnRule) {
  // With a push of 10, a mass of 2 kg and a 0.02 s step, the rows expect 0.1, 0.2, 5 and 10 m/s:
  // only Force and Impulse divide by the mass, and only Force and Acceleration scale with the
  // step.
  struct Case {
    ForceMode mode;
    float expected;
  } cases[] = {{ForceMode::Force, 10.0f * kStep / 2.0f},
               {ForceMode::Acceleration, 10.0f * kStep},
               {ForceMode::Impulse, 10.0f / 2.0f},
               {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    PhysicsWorld w;
    BodyId b = FreeBall(w, 2.0f);
    w.AddForce(b, {10, 0, 0}, c.mode);
    w.Step(kStep);
    EXPECT_NEAR(w.velocity(b).x, c.expected, 1e-4f) << int(c.mode);
    // No force is added before this second step. If the first one were kept, the Force row would
    // read 0.2 instead of 0.1.
    w.Step(kStep);
    EXPECT_NEAR(w.velocity(b).x, c.expected, 1e-4f) << "forces last one step only";
  }
}

TEST_F(Bodies, ExplosionPushesAwayFromCentreAndFallsOffLinearly) {
  struct Case {
    Vector3 position;
    float radius, upwards;
    float expectedSpeed;
  } cases[] = {
      {{2, 0, 0}, 10.0f, 0.0f, 100.0f * 0.8f},  // 2 m of 10: 80 %
      {{5, 0, 0}, 10.0f, 0.0f, 100.0f * 0.5f},
      {{12, 0, 0}, 10.0f, 0.0f, 0.0f},   // outside the radius
      {{50, 0, 0}, 0.0f, 0.0f, 100.0f},  // radius 0: full force anywhere
  };
  for (const Case& c : cases) {
    PhysicsWorld w;
    BodyId b = FreeBall(w, 1.0f);
    // FreeBall leaves the ball at the origin, which is also the blast centre, so it must be moved
    // before the push has a direction.
    w.Teleport(b, {c.position, {}});
    w.AddExplosionForce(b, 100.0f, {0, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
    w.Step(kStep);
    EXPECT_NEAR(w.velocity(b).magnitude(), c.expectedSpeed, 0.01f) << c.position.x;
    // The row outside the radius gains no speed and so has no direction to check.
    if (c.expectedSpeed > 0) {
      EXPECT_GT(w.velocity(b).x, 0.0f) << "away from the centre";
    }
  }
  // The upwards modifier lifts the push.
  PhysicsWorld w;
  BodyId b = FreeBall(w, 1.0f);
  w.Teleport(b, {{3, 0, 0}, {}});
  // The push points as if it came from 3 m below the centre, (0, -3, 0). From there to the ball at
  // (3, 0, 0) is 3 m along x and 3 m up, hence equal x and y.
  w.AddExplosionForce(b, 100.0f, {0, 0, 0}, 10.0f, 3.0f, ForceMode::Impulse);
  w.Step(kStep);
  Vector3 v = w.velocity(b);
  EXPECT_NEAR(v.x, v.y, 0.01f) << "a 3 m modifier at 3 m aims 45 degrees up";
  EXPECT_GT(v.y, 0.0f);
}

TEST_F(Bodies, DragAndAngularLimitsFollowTheEngineRules) {
  BodyId b = FreeBall(world, 1.0f);
  world.SetDrag(b, 2.0f);
  world.SetVelocity(b, {10, 0, 0});
  world.SetAngularVelocity(b, {0, 100, 0});
  // Read before any step: the limit is applied as the velocity is set, cutting 100 to 7.
  EXPECT_NEAR(world.angularVelocity(b).magnitude(), 7.0f, 1e-4f) << "default limit is 7 rad/s";
  world.Step(kStep);
  // Drag divides the speed: 10 / 1.04 is about 9.615. Multiplying by 1 - 0.04 would give 9.6,
  // which the tolerance tells apart.
  EXPECT_NEAR(world.velocity(b).x, 10.0f / (1.0f + 2.0f * kStep), 1e-3f);
  world.SetMaxAngularVelocity(b, 50.0f);
  // Far more spin than the new limit allows, so the result shows the limit and not the torque.
  world.AddTorque(b, {0, 1000, 0}, ForceMode::VelocityChange);
  world.Step(kStep);
  EXPECT_NEAR(world.angularVelocity(b).y, 50.0f, 1e-3f);
}

TEST_F(Bodies, ConstraintsFreezeWorldAxes) {
  BodyId b = FreeBall(world, 1.0f);
  // The flags combine by bit-or. FreezeRotation stands for all three axes, since a torque about
  // each of them leaves no spin.
  world.SetConstraints(b, FreezePositionY | FreezeRotation);
  world.AddForce(b, {1, 1, 1}, ForceMode::VelocityChange);
  world.AddTorque(b, {3, 3, 3}, ForceMode::VelocityChange);
  world.Step(kStep);
  EXPECT_NEAR(world.velocity(b).x, 1.0f, 1e-4f);
  EXPECT_EQ(world.velocity(b).y, 0.0f);
  EXPECT_EQ(world.angularVelocity(b).magnitude(), 0.0f);
}

TEST_F(Bodies, TeleportKeepsVelocityAndKinematicMovesPushBodies) {
  Ground();
  BodyId ball = FreeBall(world, 1.0f);
  world.SetVelocity(ball, {3, 0, 0});
  world.Teleport(ball, {{0, 10, 0}, {}});
  EXPECT_EQ(world.velocity(ball).x, 3.0f);
  world.Step(kStep);
  // The ball has no gravity, so it stays at the height it was teleported to.
  EXPECT_NEAR(world.pose(ball).position.y, 10.0f, 1e-4f);

  BodyId pusher = Body(BodyType::Kinematic, {-2, 0.5f, 20}, Box({1, 1, 1}));
  BodyId crate = Body(BodyType::Dynamic, {0, 0.5f, 20}, Box({1, 1, 1}));
  // Lets the crate settle on the floor before it is pushed.
  Steps(10);
  for (int i = 1; i <= 50; ++i) {
    // Moves 5 cm per step, 2.5 m in all, so the pusher's centre ends at 0.5 and its front face at
    // 1.0. A crate with a half width of 0.5 is then near 1.5, and the check at 1.2 leaves some
    // slack.
    world.MovePosition(pusher, {-2.0f + i * 0.05f, 0.5f, 20});
    world.Step(kStep);
  }
  EXPECT_NEAR(world.pose(pusher).position.x, 0.5f, 1e-4f);
  EXPECT_GT(world.pose(crate).position.x, 1.2f) << "the kinematic box shoved the crate along";
}

TEST_F(Bodies, CapsuleDirectionChangesAtRunTime) {
  BodyDesc d;
  d.type = BodyType::Kinematic;
  // Upright, the capsule reaches only 0.3 along z, short of the ray at 0.8. Lying along z it
  // reaches at least 1, and the ray meets its side near x = -0.3.
  ShapeId capsule = world.AddShape(world.CreateBody(d), Capsule(0.3f, 2.0f, 1, 1));
  QueryHit hit;
  // A ray across z = 0.8 misses the upright capsule and hits it once it lies along z.
  auto probe = [&] { return world.Raycast({-3, 0, 0.8f}, {1, 0, 0}, hit, 10.0f); };
  EXPECT_FALSE(probe());
  // Starts from the shape's current description so that only the direction changes; the shape id
  // stays valid across SetShape.
  ShapeDesc lying = world.desc(capsule);
  lying.direction = 2;
  world.SetShape(capsule, lying);
  ASSERT_TRUE(probe());
  EXPECT_NEAR(hit.point.x, -0.3f, 0.02f);
  lying.direction = 1;
  world.SetShape(capsule, lying);
  EXPECT_FALSE(probe());
}

TEST_F(Bodies, GrowingTriggerSphereEntersWhatItNowReaches) {
  BodyDesc d;
  d.type = BodyType::Kinematic;
  ShapeId zone = world.AddShape(world.CreateBody(d), Sphere(0.5f, 0, true, 30));
  Body(BodyType::Static, {3, 0, 0}, Sphere(0.5f, 0, false, 31));
  // The centres are 3 m apart and the radii add up to 1, so nothing touches yet. Growing the zone
  // to 3 makes the sum 3.5, enough to overlap.
  EXPECT_TRUE(Steps(2).empty());
  world.SetShape(zone, Sphere(3.0f, 0, true, 30));
  auto events = Steps(1);
  ASSERT_EQ(Count(events, ContactEventType::Enter, true), 1);
  world.SetShape(zone, Sphere(0.5f, 0, true, 30));
  EXPECT_EQ(Count(Steps(1), ContactEventType::Exit, true), 1);
}

TEST_F(Bodies, BadInputIsLoggedByNameAndLeftOutOfTheStep) {
  LogCapture logs;
  Ground();
  BodyDesc crate;
  crate.name = "flat crate";
  crate.type = BodyType::Dynamic;
  crate.pose.position = {0, 3, 0};
  BodyId flat = world.CreateBody(crate);
  // A box with no thickness is refused, and its body is kept out of the simulation until the size
  // is mended.
  ShapeId flatShape = world.AddShape(flat, Box({1, 0, 1}));
  EXPECT_TRUE(logs.Contains("flat crate"));
  EXPECT_FALSE(world.IsSimulated(flat));

  BodyDesc weightless;
  weightless.name = "weightless barrel";
  weightless.type = BodyType::Dynamic;
  weightless.mass = 0.0f;
  BodyId barrel = world.CreateBody(weightless);
  world.AddShape(barrel, Sphere(0.5f));
  EXPECT_TRUE(logs.Contains("weightless barrel"));
  EXPECT_FALSE(world.IsSimulated(barrel));

  BodyId ball = Body(BodyType::Dynamic, {5, 3, 0}, Sphere(0.5f), "lost ball");
  world.Teleport(ball, {{NAN, 0, 0}, {}});
  EXPECT_TRUE(logs.Contains("lost ball"));
  EXPECT_FALSE(world.IsSimulated(ball));
  BodyId good = Body(BodyType::Dynamic, {10, 3, 0}, Sphere(0.5f), "good ball");
  // Unlike the cases above, a bad force does not take the body out: the force is dropped, logged
  // once, and the ball goes on falling.
  world.AddForce(good, {NAN, 0, 0});
  EXPECT_EQ(logs.Count("good ball"), 1);

  Steps(60);
  EXPECT_NEAR(world.pose(good).position.y, 0.5f, 0.05f) << "the rest of the world steps on";
  EXPECT_TRUE(world.pose(good).position.IsFinite());
  // An exact comparison works here because the body was never stepped.
  EXPECT_EQ(world.pose(flat).position.y, 3.0f) << "a refused body does not move";

  // Mended input brings the bodies back.
  world.SetShape(flatShape, Box({1, 1, 1}));
  EXPECT_TRUE(world.IsSimulated(flat));
  // Each body comes back through the setter of the value that was refused: size by SetShape, mass
  // by SetMass, pose by Teleport.
  world.SetMass(barrel, 5.0f);
  world.Teleport(ball, {{5, 3, 0}, {}});
  EXPECT_TRUE(world.IsSimulated(barrel));
  EXPECT_TRUE(world.IsSimulated(ball));
}

TEST_F(Bodies, InterpolatedPoseBlendsTheLastTwoSteps) {
  BodyId b = FreeBall(world, 1.0f);
  world.SetInterpolate(b, true);
  world.SetVelocity(b, {1, 0, 0});
  world.Step(kStep);
  // Factor 0 is the pose before the last step and 1 the pose after it. At 1 m/s a step covers 0.02
  // m, so 0.5 gives 0.01.
  EXPECT_NEAR(world.InterpolatedPose(b, 0.0f).position.x, 0.0f, 1e-5f);
  EXPECT_NEAR(world.InterpolatedPose(b, 0.5f).position.x, 0.5f * kStep, 1e-5f);
  EXPECT_NEAR(world.InterpolatedPose(b, 1.0f).position.x, kStep, 1e-5f);
}

}  // namespace
}  // namespace gc::test
