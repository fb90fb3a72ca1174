/*
 * Spawns the runner from his template and checks what makes him bolt, which missions let a shot
 * hurt him and what his death switches off. Tests that depend on the level or objective set it
 * before MakeRunner, then place the hero, whose distance can set him running.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/actors/SpookyRunner.h"
#include "game/combat/DamageTable.h"
#include "kits/driving/MapMarker.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// The scene's runner at the origin facing +z, the hero 40 m off.
class RunnerTest : public ActorsFixture {
 protected:
  // The new runner replaces the last one in both fields, so a test that makes several destroys
  // each before the next.
  SpookyRunner* MakeRunner(const char* name = "Runner") {
    runnerObject = Instantiate(Templates::Get("@templates/Runner"), Vector3::zero(), Quaternion::identity());
    runnerObject->SetName(name);
    Frames(1);
    return runner = runnerObject->GetComponent<SpookyRunner>();
  }
  Animator* anim() const { return runnerObject->GetComponent<Animator>(); }
  float Z() const { return runnerObject->transform()->position().z; }

  GameObject* runnerObject = nullptr;
  SpookyRunner* runner = nullptr;
};

TEST_F(RunnerTest, BoltsWhenTheHeroComesNearAndRunsWithHisState) {
  MakeRunner();
  PlaceHero({0, 0, -40});
  Seconds(1.0);
  EXPECT_FALSE(anim()->GetBool("RunNow"));
  EXPECT_FLOAT_EQ(Z(), 0.0f);
  PlaceHero({0, 0, -8});
  Frames(3);
  EXPECT_TRUE(anim()->GetBool("RunNow"));
  // At about 4.5 m/s this covers some 9 m, so the 6 asked for below leaves room for getting under
  // way.
  Seconds(2.0);
  EXPECT_GT(Z(), 6.0f);  // the run carries him off at about 4.5 m/s
}

TEST_F(RunnerTest, OnlyTheChaseMissionsLetHimBeHurt) {
  struct Case {
    int level;
    const char* objective;  // name of the current objective object
    bool hurt;
    bool runs;
  } cases[] = {
      {3, "Runner", false, false},
      {6, "Runner", true, false},
      {6, "Other", false, false},
      {9, "Other", true, true},
  };
  for (const Case& c : cases) {
    game->levelNum = c.level;
    game->activeObjective = Create(c.objective);
    MakeRunner();
    // At 40 m the hero does not scare him, so where he runs, at level 9, the shot is the cause.
    PlaceHero({0, 0, -40});
    ApplyShot(ShotKind::Gun, runnerObject, 30.0f);  // the hero's gun on the runner layer
    EXPECT_EQ(runner->enemyHealth < 100.0f, c.hurt) << "level " << c.level << " objective " << c.objective;
    EXPECT_EQ(runner->healthSlider->value(), runner->enemyHealth);
    EXPECT_EQ(anim()->GetBool("RunNow"), c.runs) << "level " << c.level;
    Object::Destroy(runnerObject);
    Frames(1);
  }
}

TEST_F(RunnerTest, DiesOnceOffTheMapAndFallsFree) {
  game->levelNum = 9;
  MakeRunner();
  PlaceHero({0, 0, -40});
  ASSERT_EQ(MapMarker::shown().size(), 1u);
  runner->ReduceEnemyHealth(500.0f);  // the bazooka
  EXPECT_TRUE(runner->dead);
  EXPECT_TRUE(game->updateOnce);
  EXPECT_FALSE(runner->mainCanvas->activeSelf());
  EXPECT_FALSE(runner->enabled());
  EXPECT_FALSE(anim()->GetBool("RunNow"));
  EXPECT_FALSE(runnerObject->GetComponent<Rigidbody>()->isKinematic());
  // The checks above hold as soon as the hit returns; the marker is given a frame to go.
  Frames(1);
  EXPECT_TRUE(MapMarker::shown().empty());
  EXPECT_EQ(runnerObject->GetComponent<MapMarker>(), nullptr);
  // Cleared by hand, so that a second death would show as the flag set again.
  game->updateOnce = false;
  runner->ReduceEnemyHealth(10.0f);
  EXPECT_FALSE(game->updateOnce);
  // Well inside the 8 m at which a living runner bolts.
  PlaceHero({0, 0, -2});
  Frames(3);
  EXPECT_FALSE(anim()->GetBool("RunNow"));  // the dead do not run
}

}  // namespace
}  // namespace gc::test
