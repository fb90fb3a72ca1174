/*
 * Drives navigation agents through a stepped test world and checks where their objects end up. The
 * fixture gives the shared surface its build settings and creates a level object whose geometry
 * the mesh is baked from; a test then puts an agent on a new object, names a destination, advances
 * time and reads the transform. Agents, level and crowd meet in the surface returned by
 * NavMeshSurface::Of(). Geometry edited after a build counts only once the mesh is rebuilt, which
 * MarkDirty or a change of scene brings about.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/NavGeometrySource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/engine/navigation/NavTestArena.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

// The level of these tests: the walled arena, handed over as a scene's generator would.
class ArenaSource : public Behaviour, public NavGeometrySource {
 public:
  NavGeometry geometry = test::WalledArena();
  void CollectNavGeometry(NavGeometry& into) const override { into.Append(geometry); }
};

// Names its destination every physics step, as the game's characters do.
class Chaser : public Script {
 public:
  // Set this before the first physics step, since FixedUpdate calls through it.
  Ref<NavMeshAgent> agent;
  Vector3 target;
  void FixedUpdate() override { agent->SetDestination(target); }
};

// Height is left out, so the tolerances below measure the walk alone and not how high the mesh
// lies over the floor.
float Horizontal(Vector3 a, Vector3 b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

class NavMeshAgentTest : public test::TestWorld {
 protected:
  NavMeshAgentTest() {
    // The settings come before the level exists, so the arena is baked with the small tiles.
    NavMeshSurface::Of().SetBuildSettings(test::ArenaSettings());
    CreateWith<ArenaSource>("Level");
  }
  NavMeshAgent* Walker(Vector3 at, const std::string& name = "Walker") {
    GameObject* go = Create(name);
    // Placed before the agent is added, so the component starts where the test wants it.
    go->transform()->SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
  }
  Vector3 At(NavMeshAgent* agent) { return agent->transform()->position(); }
};

TEST_F(NavMeshAgentTest, WalksItsObjectRoundTheWallFacingWhereItGoes) {
  NavMeshAgent* agent = Walker({0, 0, -8});
  ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->hasPath());
  Seconds(1.0);
  Vector3 v = agent->velocity();
  ASSERT_GT(v.magnitude(), 1.0f);
  // Both vectors have length one, so a dot product above 0.9 means the object faces within about
  // 26 degrees of its motion.
  EXPECT_GT(Vector3::Dot(agent->transform()->forward(), Vector3(v.x, 0, v.z).normalized()), 0.9f);
  EXPECT_EQ(At(agent), agent->nextPosition());

  Vector3 last = At(agent);
  // One frame at a time, so that the place where the walker crosses the wall's line can be seen.
  for (int i = 0; i < 12 * 60; ++i) {
    Frames(1);
    Vector3 now = At(agent);
    // A change of sign in z is a crossing of the wall's line at z = 0. The wall covers x from -10
    // to 10, so crossing at x = 10.4 is going round it and crossing at x = 3 is going through.
    if ((now.z > 0) != (last.z > 0)) {
      EXPECT_GE(std::fabs(now.x), 10.0f) << "through the wall";
    }
    last = now;
  }
  EXPECT_LT(Horizontal(At(agent), {0, 0, 8}), 0.3f);
  EXPECT_LT(agent->remainingDistance(), 0.3f);
}

TEST_F(NavMeshAgentTest, ComesToRestWithinItsStoppingDistance) {
  NavMeshAgent* agent = Walker({15, 0, -15});
  agent->SetStoppingDistance(3.0f);
  agent->SetDestination({15, 0, 5});
  Seconds(10.0);
  float left = Horizontal(At(agent), {15, 0, 5});
  EXPECT_LE(left, 3.0f);
  // The lower bound shows that the stopping distance was used: an agent that ignored it would end
  // close to the destination.
  EXPECT_GT(left, 2.0f);
  EXPECT_LE(agent->remainingDistance(), 3.0f);
  EXPECT_LT(agent->velocity().magnitude(), 0.05f);
}

TEST_F(NavMeshAgentTest, StopsWhenToldAndResumes) {
  NavMeshAgent* agent = Walker({15, 0, -15});
  agent->SetDestination({15, 0, 15});
  Seconds(1.0);
  agent->Stop();
  // Leaves time to slow down before the resting place is read.
  Seconds(1.0);
  Vector3 held = At(agent);
  EXPECT_LT(agent->velocity().magnitude(), 0.05f);
  // The civilian asks for its waypoint every step while stopped: it stays stopped.
  EXPECT_TRUE(agent->SetDestination({15, 0, 15}));
  // A destination is accepted during a stop but does not end it; only Resume does that here.
  EXPECT_TRUE(agent->isStopped());
  Seconds(1.0);
  EXPECT_LT(Horizontal(At(agent), held), 0.01f);

  agent->Resume();
  EXPECT_FALSE(agent->isStopped());
  Seconds(12.0);
  EXPECT_LT(Horizontal(At(agent), {15, 0, 15}), 0.3f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesItsObjectAlone) {
  NavMeshAgent* agent = Walker({15, 0, -15});
  agent->SetDestination({15, 0, 15});
  Seconds(1.0);
  agent->SetEnabled(false);
  // Read with no frame in between: the refusals and the zero velocity below must hold as soon as
  // the agent is disabled.
  Vector3 held = At(agent);
  EXPECT_FALSE(agent->SetDestination({-15, 0, -15}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  agent->SetSpeed(0.1f);  // as a dead civilian's scheduled step does
  Seconds(2.0);
  // Compared exactly, because a disabled agent must not write the transform at all.
  EXPECT_EQ(At(agent), held);

  // Moved while disabled (a ragdoll, a knock-back), it starts from where it was put.
  agent->transform()->SetPosition({15, 0, 0});
  agent->SetSpeed(3.5f);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  // No destination is named again. The walk ends at the one given before the agent was disabled,
  // so that one was kept and the refused one did not replace it. The 15 m take about 4.3 s at 3.5
  // m/s.
  Seconds(6.0);
  EXPECT_LT(Horizontal(At(agent), {15, 0, 15}), 0.3f);
}

TEST_F(NavMeshAgentTest, SameDestinationEveryStepPlansOnce) {
  NavMeshAgent* agent = Walker({15, 0, -15});
  Chaser* chaser = agent->gameObject()->AddComponent<Chaser>();
  chaser->agent = agent;
  chaser->target = {15, 0, 10};
  Seconds(0.05);  // a frame or two, with at least one physics step
  // The count so far is the baseline, as the start may take more than one request.
  const int64_t afterFirst = NavMeshSurface::Of().crowd().moveRequestCount();
  EXPECT_GE(afterFirst, 1);
  Seconds(2.0);
  // Two seconds of physics steps named the same target, and none of them may add a request.
  EXPECT_EQ(NavMeshSurface::Of().crowd().moveRequestCount(), afterFirst);
  chaser->target = {-15, 0, 10};
  Seconds(0.05);
  // Several steps may already have named the new target, yet it costs exactly one request.
  EXPECT_EQ(NavMeshSurface::Of().crowd().moveRequestCount(), afterFirst + 1);
}

TEST_F(NavMeshAgentTest, SpeedChangedWhileWalkingTakesEffect) {
  NavMeshAgent* agent = Walker({15, 0, -18});
  agent->SetSpeed(2.0f);
  agent->SetDestination({15, 0, 18});
  Seconds(1.0);
  agent->SetSpeed(0.8f);
  // Lets the agent slow down first, so the measured stretch holds only the new speed.
  Seconds(1.0);
  Vector3 from = At(agent);
  Seconds(2.0);
  // The distance covered in 2 s, halved, is the mean speed: about 1.6 m walked gives 0.8 m/s.
  EXPECT_NEAR(Horizontal(At(agent), from) / 2.0f, 0.8f, 0.08f);
}

TEST_F(NavMeshAgentTest, WarpsAndFollowsTeleports) {
  NavMeshAgent* agent = Walker({15, 0, -15});
  agent->SetDestination({-15, 0, -15});
  Seconds(0.5);
  EXPECT_TRUE(agent->Warp({-15, 0, 10}));
  // Checked before any frame runs: Warp moves the object itself, at once.
  EXPECT_LT(Horizontal(At(agent), {-15, 0, 10}), 0.01f);
  Seconds(0.5);
  // Game code moving the transform is a teleport too.
  agent->transform()->SetPosition({-15, 0, 0});
  Seconds(0.05);
  EXPECT_LT(Horizontal(At(agent), {-15, 0, 0}), 0.3f);
  // The destination named at the start outlives both the warp and the teleport, so the agent walks
  // the 15 m from z = 0 to z = -15 unasked.
  Seconds(8.0);
  EXPECT_LT(Horizontal(At(agent), {-15, 0, -15}), 0.3f);

  // There is no mesh near a point 30 m up. Warp reports failure but still moves the object there,
  // as the exact comparison at the end shows, and the agent is then off the mesh.
  EXPECT_FALSE(agent->Warp({0, 30, 0}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({15, 0, 15}));
  Seconds(0.5);
  EXPECT_EQ(At(agent), Vector3(0, 30, 0));
}

TEST_F(NavMeshAgentTest, CarriesAKinematicBody) {
  NavMeshAgent* agent = Walker({15, 0, -15});
  auto* body = agent->gameObject()->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  agent->SetDestination({15, 0, 15});
  Seconds(2.0);
  EXPECT_GT(Horizontal(At(agent), {15, 0, -15}), 4.0f);
  // The body has to travel with its object; left behind at the start, it would be more than 4 m
  // away.
  EXPECT_LT(Horizontal(body->position(), At(agent)), 0.2f);
}

TEST_F(NavMeshAgentTest, AgentMadeBeforeItsLevelIsPlacedOnceTheLevelExists) {
  // A second level piece to stand on, made after the mesh was first built.
  NavMeshAgent* agent = Walker({40, 0, 0});
  // The arena ends at x = 20, so the first mesh has nothing under an agent at x = 40.
  Frames(1);
  EXPECT_FALSE(agent->isOnNavMesh());
  auto* island = CreateWith<ArenaSource>("Island");
  island->geometry.Clear();
  island->geometry.AddFloor({40, 0, 0}, 10, 10, NavArea::Ground);
  // The island was created with the arena's geometry and refilled afterwards, so the surface has
  // to be told. The agent then finds the mesh by itself, without being enabled again or warped.
  NavMeshSurface::Of().MarkDirty();
  Frames(1);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_LT(Horizontal(At(agent), {40, 0, 0}), 0.01f);
  EXPECT_TRUE(agent->SetDestination({42, 0, 2}));
}

TEST_F(NavMeshAgentTest, NewSceneRebuildsFromItsOwnLevel) {
  Frames(1);
  NavMeshHit hit;
  // The point is 0.4 m out from the wall's face at z = 0.5, in the strip of floor lost to the
  // walker's radius.
  ASSERT_FALSE(NavMeshSurface::Of().navMesh().SamplePosition({0, 0, 0.9f}, 0.2f, hit)) << "the wall";
  GameObject::Find("Level")->GetComponent<ArenaSource>()->geometry.Clear();
  GameObject::Find("Level")->GetComponent<ArenaSource>()->geometry.AddFloor({0, 0, 0}, 40, 40, NavArea::Ground);
  // MarkDirty is not called: the change of scene alone must cause the rebuild.
  world().SetActiveScene(world().NewSceneHandle());
  EXPECT_TRUE(NavMeshSurface::Of().navMesh().SamplePosition({0, 0, 0.9f}, 0.2f, hit)) << "open floor now";
}

TEST_F(NavMeshAgentTest, SecondBuildOfTheSameLevelComesFromTheCache) {
  auto folder = std::filesystem::temp_directory_path() / ("gc_navagent_" + std::to_string(getpid()));
  // A file left in the folder would let the first build load instead of bake.
  std::filesystem::remove_all(folder);
  NavMeshSurface& surface = NavMeshSurface::Of();
  surface.SetCacheFolder(folder);
  surface.BuildNavMesh();
  EXPECT_FALSE(surface.navMesh().loadedFromCache());
  // The geometry is unchanged, so the rebuild looks for the same cache file and finds it.
  surface.MarkDirty();
  EXPECT_TRUE(surface.navMesh().loadedFromCache());
  EXPECT_GT(surface.navMesh().tileCount(), 0);
  std::filesystem::remove_all(folder);
}

TEST_F(NavMeshAgentTest, SceneFilesSetItsFields) {
  SceneBuilder builder("scene.json");
  Json object = Json::parse(R"({"name": "Civilian", "position": [15, 0, -15], "components": [
      {"type": "NavMeshAgent", "speed": 0.8, "acceleration": 50, "angularSpeed": 360,
       "stoppingDistance": 2, "obstacleAvoidanceType": "Low", "isStopped": true, "updateRotation": false}]})");
  GameObject* go = builder.BuildObject(object, nullptr);
  builder.Finish();
  auto* agent = go->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(agent);
  EXPECT_FLOAT_EQ(agent->speed(), 0.8f);
  EXPECT_FLOAT_EQ(agent->acceleration(), 50.0f);
  EXPECT_FLOAT_EQ(agent->angularSpeed(), 360.0f);
  EXPECT_FLOAT_EQ(agent->stoppingDistance(), 2.0f);
  EXPECT_EQ(agent->obstacleAvoidanceType(), NavAvoidance::Low);
  EXPECT_TRUE(agent->isStopped());
  EXPECT_FALSE(agent->updateRotation());
  // Called by name through the registry, which shows that the method is registered as well as the
  // fields.
  EXPECT_TRUE(TypeRegistry::Call(agent, "Resume", {}));
  EXPECT_FALSE(agent->isStopped());

  SceneBuilder bad("bad.json");
  Json typo =
      Json::parse(R"({"name": "Bad", "components": [{"type": "NavMeshAgent", "obstacleAvoidanceType": "Best"}]})");
  // Either call may throw, so both are inside; the failure is recorded only if neither does.
  try {
    bad.BuildObject(typo, nullptr);
    bad.Finish();
    ADD_FAILURE() << "an unknown avoidance name was accepted";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("obstacleAvoidanceType"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace gc
