#include "tests/engine/physics/PhysicsFixture.h"

namespace gc::test {
namespace {

using PhysicsJointsTest = PhysicsFixture;

// A static hook with a 1 m bar hanging from it, joined at the hook.
struct Pendulum {
  BodyId hook, bar;
  JointId joint;
};

TEST_F(PhysicsJointsTest, AJointHoldsItsBodiesTogetherAndGoesWithEitherOfThem) {
  auto hang = [&](float x) {
    Pendulum p;
    p.hook = Body(BodyType::Static, {x, 5, 0}, Box({0.2f, 0.2f, 0.2f}));
    p.bar = Body(BodyType::Dynamic, {x + 0.5f, 5, 0}, Box({1.0f, 0.1f, 0.1f}));
    JointDesc j;
    j.a = p.hook;
    j.b = p.bar;
    j.pivot = {x, 5, 0};
    j.axis = Vector3::right();
    j.swing = 170;
    p.joint = world.CreateJoint(j);
    return p;
  };
  Pendulum swinging = hang(0), dropped = hang(10), kept = hang(20);
  ASSERT_TRUE(world.Exists(swinging.joint));
  Steps(100);
  // Swinging under the hook, the bar's centre stays half its length from it.
  EXPECT_NEAR(Vector3::Distance(world.pose(swinging.bar).position, {0, 5, 0}), 0.5f, 0.05f);
  EXPECT_LT(world.pose(swinging.bar).position.y, 4.8f) << "it swung down";

  world.DestroyBody(dropped.hook);
  EXPECT_FALSE(world.Exists(dropped.joint));
  world.SetBodyEnabled(kept.hook, false);  // out of the world for a while: the joint waits
  Steps(50);
  EXPECT_LT(world.pose(dropped.bar).position.y, 3.0f) << "nothing holds it up";
  world.SetBodyEnabled(kept.hook, true);
  Steps(50);
  EXPECT_TRUE(world.Exists(kept.joint));
  world.DestroyJoint(swinging.joint);
  EXPECT_FALSE(world.Exists(swinging.joint));
  Steps(10);
}

TEST_F(PhysicsJointsTest, AJointNeedsTwoLiveBodiesAndAnAxis) {
  BodyId a = Body(BodyType::Dynamic, {0, 1, 0}, Box({1, 1, 1}));
  BodyId gone = Body(BodyType::Dynamic, {0, 3, 0}, Box({1, 1, 1}));
  world.DestroyBody(gone);
  JointDesc j;
  j.a = a;
  j.b = gone;
  EXPECT_FALSE(world.CreateJoint(j));
  j.b = a;
  EXPECT_FALSE(world.CreateJoint(j));
  j.b = Body(BodyType::Dynamic, {0, 3, 0}, Box({1, 1, 1}));
  j.axis = Vector3::zero();
  EXPECT_FALSE(world.CreateJoint(j));
}

}  // namespace
}  // namespace gc::test
