/*
 * Walks NavCrowd agents over a small test arena in fixed steps of 0.02 s and checks where they end
 * up. AddAgent gives an id, SetDestination asks for a route, and Update moves the agents along;
 * stopping, disabling, warping or changing the mesh in between must not lose the destination.
 * Results are compared with tolerances, mostly on the ground plane, since steering and avoidance
 * do not land on exact points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/navigation/NavCrowd.h"
#include "tests/engine/navigation/NavTestArena.h"

namespace gc {
namespace {

constexpr float kStep = 0.02f;

class NavCrowdTest : public ::testing::Test {
 protected:
  // The added 0.5 rounds to the nearest step count, since a quotient just under a whole number
  // would otherwise lose a step: 0.1 s is 5 steps.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) crowd_.Update(kStep);
  }
  float Horizontal(Vector3 a, Vector3 b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

  // The mesh must stay declared before the crowd: members are built in this order, and the crowd
  // is constructed from the mesh.
  std::unique_ptr<NavMesh> mesh_ = test::BuildArena();
  NavCrowd crowd_{*mesh_};
};

TEST_F(NavCrowdTest, WalksRoundTheWallToItsDestination) {
  NavAgentId agent = crowd_.AddAgent({0, 0, -8});
  ASSERT_TRUE(crowd_.isOnNavMesh(agent));
  const Vector3 goal{0, 0, 8};
  ASSERT_TRUE(crowd_.SetDestination(agent, goal));
  Run(0.1f);
  float firstRemaining = crowd_.remainingDistance(agent);
  // The way round the wall passes a point at least 10 to the side, so each half is at least
  // sqrt(100 + 64), about 12.8. Both halves make 25.6, less 1 for the distance already walked,
  // which is well above the 16 of a straight line through the wall.
  EXPECT_GT(firstRemaining, 2 * std::sqrt(100.0f + 64.0f) - 1.0f);
  EXPECT_LT(firstRemaining, 40.0f);

  Vector3 last = crowd_.position(agent);
  for (int i = 0; i < 1000; ++i) {
    crowd_.Update(kStep);
    Vector3 now = crowd_.position(agent);
    // A change of sign in z means the agent has just crossed the wall's line, which is allowed
    // only 10 or more from the middle.
    if ((now.z > 0) != (last.z > 0)) {
      EXPECT_GE(std::fabs(now.x), 10.0f) << "went through the wall";
    }
    last = now;
  }
  EXPECT_LT(Horizontal(crowd_.position(agent), goal), 0.3f);
  EXPECT_LT(crowd_.remainingDistance(agent), 0.3f);
  EXPECT_LT(crowd_.velocity(agent).magnitude(), 0.2f);
}

// The agent should stop inside the stopping distance of 3 but not walk on towards the goal, so it
// must rest between 2 and 3 away. The extra second at the end shows that it does not creep.
TEST_F(NavCrowdTest, ComesToRestWithinTheStoppingDistance) {
  NavAgentParams params;
  params.stoppingDistance = 3.0f;
  NavAgentId agent = crowd_.AddAgent({15, 0, -15}, params);
  const Vector3 goal{15, 0, 5};
  crowd_.SetDestination(agent, goal);
  Run(10.0f);
  Vector3 rest = crowd_.position(agent);
  float left = Horizontal(rest, goal);
  EXPECT_LE(left, 3.0f);
  EXPECT_GT(left, 2.0f) << "walked on past the stopping distance";
  EXPECT_NEAR(crowd_.remainingDistance(agent), left, 0.05f);
  Run(1.0f);
  EXPECT_LT(Horizontal(crowd_.position(agent), rest), 0.01f);
}

TEST_F(NavCrowdTest, StopsWhenToldKeepsItsRouteAndResumes) {
  NavAgentId agent = crowd_.AddAgent({15, 0, -15});
  crowd_.SetDestination(agent, {15, 0, 15});
  Run(2.0f);
  ASSERT_GT(crowd_.velocity(agent).magnitude(), 2.0f);

  crowd_.SetStopped(agent, true);
  Run(1.0f);
  EXPECT_LT(crowd_.velocity(agent).magnitude(), 0.05f);
  Vector3 held = crowd_.position(agent);
  float remaining = crowd_.remainingDistance(agent);
  // The route is kept while stopped, so the remaining distance is still the straight way to the
  // goal and not zero.
  EXPECT_NEAR(remaining, Horizontal(held, {15, 0, 15}), 0.1f);
  // A new destination while stopped is kept for later and does not set it walking.
  int64_t requests = crowd_.moveRequestCount();
  EXPECT_TRUE(crowd_.SetDestination(agent, {-15, 0, 15}));
  EXPECT_TRUE(crowd_.isStopped(agent));
  // An unchanged count shows that no move was requested yet; the new destination is used once the
  // agent is released.
  EXPECT_EQ(crowd_.moveRequestCount(), requests);
  Run(1.0f);
  EXPECT_LT(Horizontal(crowd_.position(agent), held), 0.01f);

  crowd_.SetStopped(agent, false);
  EXPECT_FALSE(crowd_.isStopped(agent));
  Run(15.0f);
  EXPECT_LT(Horizontal(crowd_.position(agent), {-15, 0, 15}), 0.3f);
}

// Walks an agent from (15, -15) to (15, -5) past another standing at (15, -10) and returns
// how far it strayed sideways.
float SwerveAround(bool standerEnabled) {
  auto mesh = test::BuildArena();
  NavCrowd crowd(*mesh);
  NavAgentId stander = crowd.AddAgent({15, 0, -10});
  crowd.SetEnabled(stander, standerEnabled);
  NavAgentId walker = crowd.AddAgent({15, 0, -15});
  crowd.SetDestination(walker, {15, 0, -5});
  float swerve = 0.0f;
  // 400 steps are 8 s, enough for the 10 units even with the detour.
  for (int i = 0; i < 400; ++i) {
    crowd.Update(kStep);
    swerve = std::max(swerve, std::fabs(crowd.position(walker).x - 15.0f));
  }
  EXPECT_LT(Vector3::Distance(crowd.position(walker), {15, 0, -5}), 0.3f);
  return swerve;
}

TEST_F(NavCrowdTest, DisabledAgentNeitherMovesNorBlocks) {
  EXPECT_GT(SwerveAround(true), 0.3f);
  EXPECT_LT(SwerveAround(false), 0.05f);

  NavAgentId agent = crowd_.AddAgent({15, 0, -15});
  crowd_.SetDestination(agent, {15, 0, 15});
  Run(1.0f);
  crowd_.SetEnabled(agent, false);
  Vector3 held = crowd_.position(agent);
  EXPECT_FALSE(crowd_.isOnNavMesh(agent));
  // The refused destination must not replace the old one either: the agent still ends at (15, 15)
  // below.
  EXPECT_FALSE(crowd_.SetDestination(agent, {-15, 0, -15}));
  // Stopping and releasing a disabled agent must not set it walking again.
  crowd_.SetStopped(agent, true);
  crowd_.SetStopped(agent, false);
  Run(2.0f);
  EXPECT_EQ(crowd_.position(agent), held);
  EXPECT_EQ(crowd_.velocity(agent), Vector3::zero());

  // Enabled again it carries on from where it was, to the destination it had.
  crowd_.SetEnabled(agent, true);
  EXPECT_TRUE(crowd_.isOnNavMesh(agent));
  EXPECT_LT(Horizontal(crowd_.position(agent), held), 0.01f);
  Run(12.0f);
  EXPECT_LT(Horizontal(crowd_.position(agent), {15, 0, 15}), 0.3f);
}

// The jitter moves the target by at most 0.05 on each axis, about 0.07 in all, which is too little
// to ask for a new route. Moving it by 2 units is a real change and adds exactly one request.
TEST_F(NavCrowdTest, RepeatedDestinationDoesNotReplan) {
  NavAgentId agent = crowd_.AddAgent({15, 0, -15});
  ASSERT_TRUE(crowd_.SetDestination(agent, {15, 0, 10}));
  int64_t requests = crowd_.moveRequestCount();
  for (int step = 0; step < 100; ++step) {
    // Every physics step, with the jitter of a target carried by a moving transform.
    float jitter = 0.05f * std::sin(static_cast<float>(step));
    EXPECT_TRUE(crowd_.SetDestination(agent, {15 + jitter, 0, 10 - jitter}));
    crowd_.Update(kStep);
  }
  EXPECT_EQ(crowd_.moveRequestCount(), requests);
  EXPECT_TRUE(crowd_.SetDestination(agent, {15, 0, 12}));
  EXPECT_EQ(crowd_.moveRequestCount(), requests + 1);
}

TEST_F(NavCrowdTest, SpeedChangeTakesEffectWhileWalking) {
  // Speed 0 is what a dying civilian's agent gets: it must stand, not fall apart.
  for (float speed : {0.0f, 1.0f, 4.0f}) {
    NavAgentParams params;
    params.maxSpeed = 2.0f;
    // Beside the arena's edge, so its wall is in the avoidance's view.
    NavAgentId agent = crowd_.AddAgent({18.5f, 0, -18}, params);
    crowd_.SetDestination(agent, {18.5f, 0, 18});
    Run(1.0f);
    params.maxSpeed = speed;
    crowd_.SetParams(agent, params);
    // This second lets the agent settle at its new speed before the distance is measured.
    Run(1.0f);
    Vector3 from = crowd_.position(agent);
    Run(2.0f);
    // The distance over 2 s gives the speed. The allowance is a tenth of it plus 0.01, so at speed
    // 0 the agent may drift by only 0.01 per second.
    EXPECT_NEAR(Horizontal(crowd_.position(agent), from) / 2.0f, speed, speed * 0.1f + 0.01f) << "speed " << speed;
    EXPECT_TRUE(crowd_.position(agent).IsFinite());
    // The next round starts from the same spot, where a leftover agent would be in the way.
    crowd_.RemoveAgent(agent);
  }
}

// After the jump the agent heads for its old destination from the new place, without another
// SetDestination.
TEST_F(NavCrowdTest, WarpMovesAtOnceAndKeepsTheDestination) {
  NavAgentId agent = crowd_.AddAgent({15, 0, -15});
  crowd_.SetDestination(agent, {-15, 0, -15});
  Run(0.5f);
  EXPECT_TRUE(crowd_.Warp(agent, {-15, 0, 10}));
  EXPECT_LT(Horizontal(crowd_.position(agent), {-15, 0, 10}), 0.01f);
  Run(12.0f);
  EXPECT_LT(Horizontal(crowd_.position(agent), {-15, 0, -15}), 0.3f);

  // Off the mesh it is harmless and stays put until warped back.
  EXPECT_FALSE(crowd_.Warp(agent, {0, 20, 0}));
  // Off the mesh the agent refuses destinations and Update leaves it exactly where it was put; a
  // warp back onto the mesh makes it usable again.
  EXPECT_FALSE(crowd_.isOnNavMesh(agent));
  EXPECT_FALSE(crowd_.SetDestination(agent, {15, 0, 15}));
  Run(0.5f);
  EXPECT_EQ(crowd_.position(agent), Vector3(0, 20, 0));
  EXPECT_TRUE(crowd_.Warp(agent, {15, 0, 15}));
  EXPECT_TRUE(crowd_.isOnNavMesh(agent));
}

// The new agent takes over the freed slot, so a slot alone does not identify an agent. Calls with
// the old id must do nothing, or they would stop, disable or move the newcomer.
TEST_F(NavCrowdTest, RemovedIdIsHarmlessAndNeverReachesTheNextAgent) {
  NavAgentId gone = crowd_.AddAgent({15, 0, -15});
  crowd_.RemoveAgent(gone);
  NavAgentId next = crowd_.AddAgent({-15, 0, -15});
  EXPECT_EQ(next.slot, gone.slot);
  EXPECT_FALSE(crowd_.Contains(gone));
  EXPECT_FALSE(crowd_.SetDestination(gone, {15, 0, 15}));
  crowd_.SetStopped(gone, true);
  crowd_.SetEnabled(gone, false);
  EXPECT_FALSE(crowd_.Warp(gone, {15, 0, 15}));
  // Removing the same id twice must not take the new agent out or lower the count.
  crowd_.RemoveAgent(gone);
  EXPECT_EQ(crowd_.agentCount(), 1);
  EXPECT_FALSE(crowd_.isStopped(next));
  EXPECT_TRUE(crowd_.isOnNavMesh(next));
  EXPECT_LT(Horizontal(crowd_.position(next), {-15, 0, -15}), 0.01f);
  EXPECT_EQ(crowd_.remainingDistance(gone), 0.0f);
}

// The crowd starts with room for 4 and has to grow while earlier agents already have routes.
TEST_F(NavCrowdTest, GrowsAsAgentsArriveWithoutLosingTheirRoutes) {
  NavCrowd crowd(*mesh_, 4);
  std::vector<NavAgentId> agents;
  for (int i = 0; i < 40; ++i) {
    // Ten columns stand 4 apart, from x = -18 to 18. The first 20 agents fill rows at z = -18 and
    // -15, the rest rows at 18 and 15, and each heads for its mirror image in z, so the two groups
    // have to pass each other.
    float x = -18.0f + (i % 10) * 4.0f, z = i < 20 ? -18.0f + (i / 10) * 3.0f : 18.0f - ((i - 20) / 10) * 3.0f;
    agents.push_back(crowd.AddAgent({x, 0, z}));
    crowd.SetDestination(agents.back(), {x, 0, -z});
  }
  EXPECT_GE(crowd.capacity(), 40);
  EXPECT_EQ(crowd.agentCount(), 40);
  for (NavAgentId a : agents) EXPECT_TRUE(crowd.isOnNavMesh(a));
  for (int i = 0; i < 2500; ++i) crowd.Update(kStep);
  int arrived = 0;
  for (NavAgentId a : agents) arrived += Horizontal(crowd.position(a), crowd.destination(a)) < 1.0f;
  // After 50 s up to four of the 40 may still be more than 1 unit from their goal.
  EXPECT_GE(arrived, 36);
}

TEST_F(NavCrowdTest, MovesOverToANewMesh) {
  NavAgentId agent = crowd_.AddAgent({15, 0, -15});
  crowd_.SetDestination(agent, {15, 0, 15});
  Run(1.0f);
  Vector3 here = crowd_.position(agent);
  // The wall is gone in the new level: straight across now.
  NavGeometry open;
  open.AddFloor({0, 0, 0}, 40, 40, NavArea::Ground);
  auto next = test::BuildArena(open);
  crowd_.SetNavMesh(*next);
  // The old mesh is destroyed only after the crowd has switched over; if the crowd still used it,
  // the steps below would read freed memory.
  mesh_.reset();
  EXPECT_LT(Horizontal(crowd_.position(agent), here), 0.01f);
  Run(12.0f);
  EXPECT_LT(Horizontal(crowd_.position(agent), {15, 0, 15}), 0.3f);
  EXPECT_TRUE(crowd_.SetDestination(agent, {-15, 0, 0}));
  NavMeshPath path;
  ASSERT_TRUE(next->FindPath(crowd_.position(agent), {-15, 0, 0}, path));
  // Two corners are just the start and the end, so nothing bends the path where the wall used to
  // be.
  EXPECT_EQ(path.corners.size(), 2u);
}

}  // namespace
}  // namespace gc
