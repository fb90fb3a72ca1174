#include <gtest/gtest.h>

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "game/actors/EnemyBulletMover.h"
#include "game/actors/EnemyFireGroundedRobot.h"
#include "game/actors/EnemyRobotMover.h"
#include "game/actors/EnemyRobotShooter.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// A walking robot with the game's robot graph, 30 m eyes, a 10 m stopping distance, a shot every
// two seconds (bullet rate 1) and 100 health, standing at the origin facing +z.
class RobotTest : public ActorsFixture {
 protected:
  RobotTest() { bullet = Templates::Get("@templates/RobotBullet"); }

  GameObject* MakeRobot(Vector3 at = {0, 0, 0}, bool walker = true) {
    robot = Create("Robot");
    robot->SetActive(false);
    robot->SetTag("Flesh");
    robot->SetLayer(16);
    robot->transform()->SetPosition(at);
    robot->AddComponent<Rigidbody>()->SetIsKinematic(true);
    robot->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    auto* eyes = robot->AddComponent<SphereCollider>();
    eyes->SetIsTrigger(true);
    eyes->SetRadius(30.0f);
    robot->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>("robot"));
    robot->AddComponent<AudioSource>();
    robot->AddComponent<NavMeshAgent>()->SetStoppingDistance(10.0f);
    robot->AddComponent<EnemyRobotMover>()->maxIdleAnim = 3;
    shooter = robot->AddComponent<EnemyRobotShooter>();
    shooter->isWalker = walker;
    shooter->bulletRate = 1.0f;
    shooter->bulletParticle = bullet;
    shooter->bulletSpawnPoint = Child("Muzzle", robot)->transform();
    shooter->bulletSpawnPoint->SetLocalPosition({0, 1.5f, 0.9f});
    health = robot->AddComponent<EnemyFireGroundedRobot>();
    health->mainCanvas = Child("HealthBar", robot);
    health->healthSlider = health->mainCanvas->AddComponent<ui::Slider>();
    health->healthSlider->SetMaxValue(100.0f);
    robot->SetActive(true);
    Frames(1);
    // Reloads come at random; the tests that are not about them take them out.
    shooter->CancelInvoke("DelayForReload");
    return robot;
  }
  Animator* robotAnim() const { return robot->GetComponent<Animator>(); }
  NavMeshAgent* agent() const { return robot->GetComponent<NavMeshAgent>(); }
  float heroHealth() const { return game->playerHealth; }
  float Distance() const { return Vector3::Distance(robot->transform()->position(), hero->transform()->position()); }

  GameObject* bullet = nullptr;
  GameObject* robot = nullptr;
  EnemyRobotShooter* shooter = nullptr;
  EnemyFireGroundedRobot* health = nullptr;
};

TEST_F(RobotTest, NoticesTheHeroOnlyInsideItsSphere) {
  MakeRobot();
  PlaceHero({0, 0, 40});
  Seconds(1.0);
  EXPECT_FALSE(shooter->isTarget);
  PlaceHero({0, 0, 25});
  Frames(3);
  EXPECT_TRUE(shooter->isTarget);
  EXPECT_EQ(shooter->playerTarget.get(), player->targetHitPoint.get());
}

TEST_F(RobotTest, WalksUpToTheHeroThenStandsAndShootsHimTwoRatesApart) {
  MakeRobot();
  PlaceHero({0, 0, 25});
  Seconds(2.5);  // the first tick, at 2 s, sees him 25 m off: beyond stopping distance + 5
  EXPECT_TRUE(robotAnim()->GetBool("StartWalk"));
  EXPECT_FLOAT_EQ(robotAnim()->GetFloat("Move"), 1.0f);
  EXPECT_FALSE(robotAnim()->GetBool("Shoot"));
  EXPECT_NEAR(agent()->destination().z, 25.0f, 0.5f);
  Seconds(8.0);
  EXPECT_LT(Distance(), 14.5f);
  EXPECT_TRUE(robotAnim()->GetBool("Shoot"));
  EXPECT_FALSE(robotAnim()->GetBool("StartWalk"));
  EXPECT_GT(Vector3::Dot(robot->transform()->forward(), Vector3(0, 0, 1)), 0.99f);
  // A shot every two seconds and a little: two or three hits in 6 s.
  float hit = bullet->GetComponent<EnemyBulletMover>()->damage;
  float before = heroHealth();
  Seconds(6.0);
  EXPECT_GE(before - heroHealth(), 2 * hit);
  EXPECT_LE(before - heroHealth(), 3 * hit);
}

TEST_F(RobotTest, TheBandBetweenShootingAndWalkingDistanceChangesNothing) {
  MakeRobot({0, 0, 0}, false);  // it stands, so only the distances matter
  shooter->isTarget = true;
  shooter->playerTarget = player->targetHitPoint;
  const struct {
    float z;
    bool shooting;
  } steps[] = {{12, true}, {14.7f, true}, {20, false}, {14.7f, false}, {12, true}};
  Seconds(2.5);  // past the first tick, into the half-second ones
  for (const auto& step : steps) {
    PlaceHero({0, 0, step.z});
    Seconds(0.6);
    EXPECT_EQ(robotAnim()->GetBool("Shoot"), step.shooting) << "hero " << step.z << " m off";
  }
}

TEST_F(RobotTest, AHeroHighAboveOrBelowIsShotFromWhereTheRobotStands) {
  // A hero on a roof far above, and a robot on a roof with the hero below in the street.
  const struct { Vector3 robot, hero; } places[] = {{{0, 0, 0}, {0, 60, 40}}, {{0, 8, 0}, {0, 0, 11}}};
  for (const auto& [robotAt, at] : places) {
    MakeRobot(robotAt, false);
    PlaceHero(at);
    health->ReduceEnemyHealth(1.0f);  // he is far beyond its eyes: a hit makes it turn on him
    float before = heroHealth();
    Seconds(4.5);  // the first tick at 2 s, the shot, and 72 m of flight to the one above
    EXPECT_TRUE(robotAnim()->GetBool("Shoot")) << "hero at y " << at.y;
    EXPECT_LT(heroHealth(), before) << "hero at y " << at.y;
    Object::Destroy(robot);
    Frames(1);
  }
}

TEST_F(RobotTest, ReloadsForThreeSecondsThenShootsAgain) {
  MakeRobot({0, 0, 0}, false);
  PlaceHero({0, 0, 12});
  Seconds(2.1);
  ASSERT_TRUE(robotAnim()->GetBool("Shoot"));
  shooter->Reload();
  EXPECT_TRUE(robotAnim()->GetBool("Reload"));
  EXPECT_FALSE(robotAnim()->GetBool("Shoot"));
  EXPECT_FALSE(shooter->shooting);
  Seconds(2.0);
  EXPECT_FALSE(robotAnim()->GetBool("Shoot"));  // the ticks keep it quiet while it reloads
  Seconds(1.1);
  EXPECT_FALSE(robotAnim()->GetBool("Reload"));
  EXPECT_TRUE(shooter->shooting);
  EXPECT_TRUE(robotAnim()->GetBool("Shoot"));
}

TEST_F(RobotTest, ADeadRobotStaysDeadThroughAPendingReload) {
  MakeRobot();
  PlaceHero({0, 0, 12});
  Seconds(2.1);
  ASSERT_TRUE(robotAnim()->GetBool("Shoot"));
  shooter->Reload();
  health->ReduceEnemyHealth(100.0f);
  robot->GetComponent<Rigidbody>()->SetIsKinematic(true);  // hold the body still to see the rest alone
  Quaternion facing = robot->transform()->rotation();
  Vector3 corpse = robot->transform()->position();
  PlaceHero({12, 0, 0});  // the hero walks round the body
  Seconds(2.9);           // past "ResetReloading", before the removal
  ASSERT_TRUE(robot);
  EXPECT_FALSE(robotAnim()->GetBool("Shoot"));
  EXPECT_FALSE(shooter->shooting);
  EXPECT_LT(Vector3::Distance(robot->transform()->position(), corpse), 1e-3f);
  EXPECT_LT(Quaternion::Angle(robot->transform()->rotation(), facing), 0.1f);
}

TEST_F(RobotTest, AnElectrocutedRobotNeitherWalksNorShoots) {
  MakeRobot({0, 0, 0}, false);
  PlaceHero({0, 0, 12});
  robotAnim()->SetBool("Electricuted", true);
  Seconds(3.0);
  EXPECT_TRUE(shooter->isTarget);
  EXPECT_FALSE(robotAnim()->GetBool("Shoot"));
}

TEST_F(RobotTest, DamageTurnsItOnItsAttackerAndThenWidensItsEyes) {
  MakeRobot();
  health->ReduceEnemyHealth(10.0f);
  EXPECT_TRUE(shooter->isTarget);
  EXPECT_EQ(shooter->playerTarget.get(), player->targetHitPoint.get());
  EXPECT_FLOAT_EQ(robot->GetComponent<SphereCollider>()->radius(), 30.0f);
  health->ReduceEnemyHealth(10.0f);
  EXPECT_FLOAT_EQ(robot->GetComponent<SphereCollider>()->radius(), 100.0f);
  EXPECT_FLOAT_EQ(health->enemyHealth, 80.0f);
  EXPECT_FLOAT_EQ(health->healthSlider->value(), 80.0f);
}

TEST_F(RobotTest, RammedFromACarItTurnsOnTheCar) {
  MakeRobot();
  GameObject* car = Create("Car");
  game->SetActivePlayer(car);
  health->ReduceEnemyHealth(30.0f);
  EXPECT_EQ(shooter->playerTarget.get(), car->transform());
  EXPECT_FLOAT_EQ(health->enemyHealth, 70.0f);
}

TEST_F(RobotTest, DiesOnceCountsOnceAndIsRemovedThreeSecondsLater) {
  for (bool robrary : {false, true}) {
    game->enemyCount = 0;
    game->robraryTemp = robrary;
    GameObject* squad = Create("Squad");
    MakeRobot();
    robot->transform()->SetParent(squad->transform());
    Ref<GameObject> body = robot;
    health->ReduceEnemyHealth(60.0f);
    health->ReduceEnemyHealth(60.0f);
    health->ReduceEnemyHealth(60.0f);  // a hit on the falling body
    EXPECT_TRUE(health->dead);
    EXPECT_EQ(game->enemyCount, 1);
    EXPECT_FALSE(health->mainCanvas->activeSelf());
    EXPECT_FALSE(agent()->enabled());
    EXPECT_FALSE(robot->GetComponent<EnemyRobotMover>()->enabled());
    EXPECT_FALSE(robot->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(robot->transform()->parent(), nullptr);
    Frames(2);
    EXPECT_TRUE(robotAnim()->GetCurrentAnimatorStateInfo(0).IsName("Dead") ||
                robotAnim()->GetNextAnimatorStateInfo(0).IsName("Dead"));
    Seconds(2.9);
    EXPECT_TRUE(body);
    Seconds(0.2);
    EXPECT_FALSE(body);
  }
}

TEST_F(RobotTest, PatrolsBetweenItsPointsAndPicksAnotherNearOne) {
  MakeRobot();
  GameObject* near = Create("PointNear");
  near->transform()->SetPosition({0, 0, 20});
  GameObject* far = Create("PointFar");
  far->transform()->SetPosition({100, 0, 0});
  shooter->wayPoint.wP = {far->transform(), near->transform()};
  shooter->isOnGround = true;
  Seconds(2.1);
  EXPECT_TRUE(robotAnim()->GetBool("StartWalk"));
  // Point 0 is 100 m off: it heads there.
  EXPECT_EQ(shooter->random, 0);
  EXPECT_NEAR(agent()->destination().x, 100.0f, 0.5f);
  shooter->random = 1;  // now the point 20 m away: reached, so it draws the other
  Seconds(1.0);
  EXPECT_EQ(shooter->random, 0);
  EXPECT_NEAR(agent()->destination().x, 100.0f, 0.5f);
}

TEST_F(RobotTest, ABulletIsPushedTowardsTheTargetItWasTurnedTo) {
  MakeRobot({0, 0, 0}, false);
  PlaceHero({6, 0, 10});
  health->ReduceEnemyHealth(1.0f);
  Seconds(2.2);
  auto bullets = FindObjectsOfType<EnemyBulletMover>();
  ASSERT_FALSE(bullets.empty());
  Vector3 v = bullets.back()->GetComponent<Rigidbody>()->velocity();
  Vector3 aim = (player->targetHitPoint->position() - bullets.back()->transform()->position()).normalized();
  EXPECT_GT(Vector3::Dot(v.normalized(), aim), 0.98f);
}

TEST_F(RobotTest, StandingItDriftsToAnotherIdleEveryEightSeconds) {
  MakeRobot();
  auto* mover = robot->GetComponent<EnemyRobotMover>();
  // It starts on idle 0; every 8 s it picks one of its three and blends there at 0.01 a frame.
  std::vector<int> picked;
  for (int i = 0; i < 6; ++i) {
    Seconds(8.0);
    picked.push_back(mover->random);
    ASSERT_GE(mover->random, 0);
    ASSERT_LT(mover->random, 3);
  }
  EXPECT_NE(std::count(picked.begin(), picked.end(), picked[0]), 6) << "never another idle";
  float idle = robotAnim()->GetFloat("Idle");
  Frames(10);
  float step = std::fabs(robotAnim()->GetFloat("Idle") - idle);
  EXPECT_TRUE(step == 0.0f || std::fabs(step - 0.1f) < 0.01f) << "moved " << step << " in 10 frames";
  Seconds(4.0);
  EXPECT_EQ(static_cast<int>(robotAnim()->GetFloat("Idle")), mover->random);
}

}  // namespace
}  // namespace gc::test
