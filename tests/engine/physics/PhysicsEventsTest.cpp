/*
 * Pins down when PhysicsWorld reports Enter, Stay and Exit for pairs of shapes, for triggers and
 * for solid contacts. Tests place bodies, step the world through Steps, which collects the events
 * of each step, and count them by type and trigger flag. Disabling a shape or destroying a body
 * raises events without a step, so that test calls TakeEvents itself before stepping on. A
 * parameter table holds which mixes of body type and trigger report at all.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace gc::test {
namespace {

using Events = PhysicsFixture;
using enum ContactEventType;

// A ball dropped through a static trigger box: one enter, stays while inside, one exit.
TEST_F(Events, BallFallingThroughTriggerEntersStaysAndExits) {
  // The box spans y from 4.5 to 5.5, so the ball starts clear above it and has 120 steps, 2.4 s,
  // to fall out below.
  Body(BodyType::Static, {0, 5, 0}, Box({4, 1, 4}, 0, true, 10));
  Body(BodyType::Dynamic, {0, 8, 0}, Sphere(0.25f, 0, false, 20));
  auto events = Steps(120);
  ASSERT_EQ(Count(events, Enter, true), 1);
  EXPECT_EQ(Count(events, Exit, true), 1);
  EXPECT_GT(Count(events, Stay, true), 0);
  EXPECT_EQ(Count(events, Enter, false), 0) << "a trigger must not be felt as a collision";
  auto enter = std::find_if(events.begin(), events.end(), [](auto& e) { return e.type == Enter; });
  auto exit = std::find_if(events.begin(), events.end(), [](auto& e) { return e.type == Exit; });
  EXPECT_LT(enter - events.begin(), exit - events.begin());
  // Which shape is A and which is B is not fixed, so the ids are checked by their sum, 10 + 20.
  EXPECT_EQ(enter->userA + enter->userB, 30u);
  EXPECT_TRUE(enter->shapeA == exit->shapeA && enter->shapeB == exit->shapeB) << "exit names the pair that entered";
}

// The pair rules: what reports with what, as a table of (a, b, expect trigger events, expect collision events).
struct PairCase {
  const char* name;
  BodyType typeA;
  bool triggerA;
  BodyType typeB;
  bool triggerB;
  bool reports;
};

// Joins the world helpers with a table row, so each row runs as its own test in its own world.
class PairRules : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules, OverlappingShapesReportOnlyWhenTheRulesAllow) {
  const PairCase& c = GetParam();
  BodyId a = Body(c.typeA, {0, 0, 0}, Box({1, 1, 1}, 0, c.triggerA));
  // Two 1 m boxes with centres 0.5 m apart overlap by half from the first step on.
  BodyId b = Body(c.typeB, {0.5f, 0, 0}, Box({1, 1, 1}, 0, c.triggerB));
  // Without gravity a dynamic box does not fall out of the overlap during the three steps.
  world.SetUseGravity(a, false);
  world.SetUseGravity(b, false);
  auto events = Steps(3);
  bool trigger = c.triggerA || c.triggerB;
  EXPECT_EQ(Count(events, Enter, trigger), c.reports ? 1 : 0) << c.name;
  // The other kind of event must be absent too: a trigger pair gives no collision, and a solid
  // pair gives no trigger event.
  EXPECT_EQ(Count(events, Enter, !trigger), 0) << c.name;
}

// The rows come down to two rules. A pair with a trigger reports if at least one body is not
// static; a solid pair reports only if at least one body is dynamic.
INSTANTIATE_TEST_SUITE_P(
    Table, PairRules,
    ::testing::Values(
        PairCase{"kinematic trigger on static", BodyType::Kinematic, true, BodyType::Static, false, true},
        PairCase{"static trigger on kinematic", BodyType::Static, true, BodyType::Kinematic, false, true},
        PairCase{"kinematic on static, no trigger", BodyType::Kinematic, false, BodyType::Static, false, false},
        PairCase{"kinematic on kinematic", BodyType::Kinematic, false, BodyType::Kinematic, false, false},
        PairCase{"dynamic on kinematic", BodyType::Dynamic, false, BodyType::Kinematic, false, true},
        PairCase{"two triggers, one with a body", BodyType::Kinematic, true, BodyType::Static, true, true},
        PairCase{"two static triggers", BodyType::Static, true, BodyType::Static, true, false},
        PairCase{"dynamic trigger in dynamic", BodyType::Dynamic, true, BodyType::Dynamic, false, true}),
    [](const auto& info) {
      // GoogleTest names cannot hold spaces or commas, so "two static triggers" becomes
      // "two_static_triggers". Row names must still differ after this change.
      std::string n = info.param.name;
      std::replace_if(
          n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
      return n;
    });

TEST_F(Events, ShapesOfOneBodyNeverPair) {
  BodyDesc d;
  d.type = BodyType::Dynamic;
  d.useGravity = false;
  BodyId b = world.CreateBody(d);
  world.AddShape(b, Box({1, 1, 1}));
  // The trigger sphere wholly holds the box, so they would report if shapes of one body could
  // pair.
  world.AddShape(b, Sphere(2.0f, 0, true));
  EXPECT_TRUE(Steps(3).empty());
}

// Taking a shape away while it overlaps reports the exit at once; bringing it back reports an enter.
TEST_F(Events, RemovingOrDisablingMidOverlapReportsExitAndEnablingReportsEnter) {
  Body(BodyType::Static, {0, 0, 0}, Box({4, 4, 4}, 0, true, 1));
  BodyId k = Body(BodyType::Kinematic, {0, 0, 0}, Sphere(0.5f, 0, false, 2));
  ShapeId shape{};
  auto events = Steps(2);
  ASSERT_EQ(Count(events, Enter, true), 1);
  // User id 2 marks the kinematic sphere, which may be on either side of the event.
  shape = events[0].userA == 2 ? events[0].shapeA : events[0].shapeB;

  world.SetShapeEnabled(shape, false);
  events = world.TakeEvents();
  ASSERT_EQ(Count(events, Exit, true), 1) << "disabling reports the exit before the next step";
  // The exit was already handed out, so later steps must not repeat it.
  EXPECT_TRUE(Steps(2).empty());

  world.SetShapeEnabled(shape, true);
  EXPECT_EQ(Count(Steps(1), Enter, true), 1);

  // The shape overlaps again at this point, so destroying its body has an exit to report.
  world.DestroyBody(k);
  events = world.TakeEvents();
  EXPECT_EQ(Count(events, Exit, true), 1);
  EXPECT_TRUE(Steps(2).empty()) << "no second exit after the body is gone";
}

TEST_F(Events, BoxLandingOnGroundReportsCollisionWithImpactSpeed) {
  Ground(8);
  BodyId box = Body(BodyType::Dynamic, {0, 2, 0}, Box({1, 1, 1}, 9));
  auto events = Steps(100);
  // A single enter also means the box does not bounce clear and land a second time.
  ASSERT_EQ(Count(events, Enter, false), 1);
  EXPECT_GT(Count(events, Stay, false), 10) << "resting contact keeps reporting";
  EXPECT_EQ(Count(events, Exit, false), 0);
  EXPECT_NEAR(world.pose(box).position.y, 0.5f, 0.05f);
  auto enter = *std::find_if(events.begin(), events.end(), [](auto& e) { return e.type == Enter; });
  // Stops the test here if there is no contact point, since the next line reads the first one.
  ASSERT_GT(enter.contactCount, 0);
  EXPECT_NEAR(enter.contacts[0].point.y, 0.0f, 0.05f);
  // Relative velocity is the impact speed, taken before the solver stops the box.
  EXPECT_GT(std::fabs(enter.relativeVelocity.y), 3.0f);
}

TEST_F(Events, IgnoredLayersFallThroughEachOtherSilently) {
  // Set before the bodies exist, so the pair is ignored from the first step.
  world.SetLayerCollision(8, 9, false);
  Ground(8);
  BodyId box = Body(BodyType::Dynamic, {0, 2, 0}, Box({1, 1, 1}, 9));
  EXPECT_TRUE(Steps(100).empty());
  // The floor's underside is at y = -1, so a centre below that shows the box went through.
  EXPECT_LT(world.pose(box).position.y, -1.0f);
}

// A kinematic body resting on the ground is silent; the step after it turns dynamic it enters.
TEST_F(Events, KinematicOnGroundIsSilentAndEntersWhenItTurnsDynamic) {
  Ground();
  BodyId box = Body(BodyType::Kinematic, {0, 0.5f, 0}, Box({1, 1, 1}));
  EXPECT_TRUE(Steps(5).empty());
  // The box does not move: it already rests on the floor, and the change of type alone starts the
  // contact. Changing it back ends the contact with an exit.
  world.SetType(box, BodyType::Dynamic);
  auto events = Steps(2);
  EXPECT_EQ(Count(events, Enter, false), 1);
  world.SetType(box, BodyType::Kinematic);
  events = Steps(2);
  EXPECT_EQ(Count(events, Exit, false), 1);
  EXPECT_EQ(Count(events, Enter, false), 0);
}

// A fast small bullet crosses a thin trigger within one step; swept motion still reports it.
TEST_F(Events, FastBulletCrossingThinTriggerReportsEnterAndExit) {
  // The Capsule helper has no trigger argument, so the flag is set afterwards.
  ShapeDesc trig = Capsule(0.3f, 1.8f, 1, 7);
  trig.isTrigger = true;
  Body(BodyType::Static, {0, 0, 5}, trig);
  BodyId bullet = Body(BodyType::Dynamic, {0, 0, 0}, Sphere(0.05f, 0, false, 9));
  world.SetUseGravity(bullet, false);
  world.SetContinuous(bullet, true);
  // At 100 m/s the bullet covers 2 m per step. It stands at z = 4 and then z = 6, while the
  // trigger spans only 4.7 to 5.3, so no step ends inside it.
  world.SetVelocity(bullet, {0, 0, 100});
  auto events = Steps(10);
  EXPECT_EQ(Count(events, Enter, true), 1);
  EXPECT_EQ(Count(events, Exit, true), 1);
  EXPECT_GT(world.pose(bullet).position.z, 8.0f) << "the bullet flies on through a trigger";
}

TEST_F(Events, FastBulletStopsAtThinWallInsteadOfTunnelling) {
  Body(BodyType::Static, {0, 0, 5}, Box({4, 4, 0.1f}));
  BodyId bullet = Body(BodyType::Dynamic, {0, 0, 0}, Sphere(0.05f));
  world.SetUseGravity(bullet, false);
  // The wall spans z from 4.95 to 5.05, between the stops at 4 and 6; without the sweep the bullet
  // would never be found touching it.
  world.SetContinuous(bullet, true);
  world.SetVelocity(bullet, {0, 0, 100});
  auto events = Steps(10);
  EXPECT_LT(world.pose(bullet).position.z, 5.0f);
  EXPECT_EQ(Count(events, Enter, false), 1);
}

}  // namespace
}  // namespace gc::test
