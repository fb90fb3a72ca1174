/*
 * Drives one civilian at a time through its route, its hurt run, its death and its meetings with
 * vehicles, and checks the animator, agent, sounds and cash that follow. The fixture lays the
 * route once; a test then calls MakeCivilian, which keeps the newest civilian in the pointer that
 * anim() and agent() read. Where a loop needs several, each is destroyed and a frame run before
 * the next is made.
 */
#include "game/actors/CiviliansAI.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "kits/driving/BikeController.h"
#include "kits/driving/CarController.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// A civilian with the game's civilian graph on a square route of four "waypoint" triggers,
// 20 m a side, starting at the first corner; the hero is the controlled player and drops cash.
class CivilianTest : public ActorsFixture {
 protected:
  CivilianTest() {
    ui->cashTextBox = Create("Cash")->AddComponent<ui::Text>();
    player->cashCivilian = Templates::Get("@templates/CashPickup");
    route = Create("Route");
    const Vector3 corners[] = {{0, 0, 20}, {20, 0, 20}, {20, 0, 0}, {0, 0, 0}};
    // The corners become the route's children in this order, so a civilian's counter of 2 means
    // the corner {20, 0, 0}.
    for (Vector3 c : corners) {
      GameObject* point = Create("Point", route->transform());
      point->SetTag("waypoint");
      point->transform()->SetPosition(c);
      point->AddComponent<BoxCollider>()->SetIsTrigger(true);
    }
  }

  CiviliansAI* MakeCivilian(Vector3 at = {0, 0, 3}) {
    GameObject* go = Create("Civilian");
    // Off until its components and route are in place, so it cannot start without a path; the
    // frame after switching on gives it its first target before a test looks.
    go->SetActive(false);
    go->SetLayer(19);
    go->transform()->SetPosition(at);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    go->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>("civilian"));
    go->AddComponent<AudioSource>();
    go->AddComponent<NavMeshAgent>()->SetSpeed(3.0f);
    Child("CashPoint", go)->transform()->SetLocalPosition({0, 0.1f, 0});
    civilian = go->AddComponent<CiviliansAI>();
    civilian->path = route->transform();
    go->SetActive(true);
    Frames(1);
    return civilian;
  }
  Animator* anim() const { return civilian->GetComponent<Animator>(); }
  NavMeshAgent* agent() const { return civilian->GetComponent<NavMeshAgent>(); }
  static int CashDrops() {
    int n = 0;
    // A prefix match, so copies with a suffix after the template's name count too, while
    // switched-off ones do not.
    World::current().ForEachLiveObject(
        [&](GameObject* go) { n += go->name().rfind("CashPickup", 0) == 0 && go->activeSelf(); });
    return n;
  }

  GameObject* route = nullptr;
  CiviliansAI* civilian = nullptr;
};

TEST_F(CivilianTest, WalksItsRouteInALoop) {
  MakeCivilian();
  EXPECT_TRUE(anim()->GetBool("walk"));
  EXPECT_EQ(civilian->target.get(), route->transform()->GetChild(0));
  const int expected[] = {1, 2, 3, 0, 1};
  // Five legs take it past the wrap from 3 to 0 and one further. At 3 m/s a 20 m side needs about
  // 7 s, so the 20 s limit only ends the wait for a walker that is stuck.
  for (int next : expected) {
    float start = Time::time();
    Transform* was = civilian->target.get();
    while (civilian->target.get() == was && Time::time() - start < 20.0f) Frames(10);
    EXPECT_EQ(civilian->counter, next);
    EXPECT_EQ(civilian->target.get(), route->transform()->GetChild(next));
  }
}

TEST_F(CivilianTest, ItsWalkSoundsItsFootstepsAndAHurtItsScream) {
  // 80000 samples at 8000 a second last 10 s, so no clip runs out within the test's 4 s and lowers
  // the count.
  auto longClip = [](const char* name) { return AudioClip::FromFloat(name, 1, 8000, std::vector<float>(80000, 0.0f)); };
  MakeCivilian();
  civilian->leftFootStep = civilian->rightFootStep = longClip("step");
  civilian->scream = longClip("scream");
  AudioServer& server = AudioSystem::Of(world()).server();
  Seconds(2.0);  // two steps of the walk a second
  int steps = server.oneShotCount();
  EXPECT_GE(steps, 3);
  EXPECT_LE(steps, 5);
  anim()->SetBool("walk", false);  // standing: no steps
  Seconds(1.0);
  // Counted only after a second of standing, so a last step during the change out of the walk does
  // not matter.
  int standing = server.oneShotCount();
  Seconds(1.0);
  EXPECT_EQ(server.oneShotCount(), standing);
  civilian->GetDamage(10.0f);
  EXPECT_EQ(server.oneShotCount(), standing + 1);
}

TEST_F(CivilianTest, SurvivesFourHitsOfTwentyRunningAfterEachAndDiesOnTheFifth) {
  MakeCivilian();
  // Four hits take 80 of its 100 health and the fifth the rest. The second between hits outlasts
  // the stun, and all four fit inside the 6 s run, so the speed is still the run's.
  for (int hit = 1; hit <= 4; ++hit) {
    civilian->GetDamage(20.0f);
    EXPECT_FALSE(civilian->isDead) << "hit " << hit;
    EXPECT_TRUE(anim()->GetBool("isRun"));
    EXPECT_TRUE(agent()->isStopped());  // stunned a moment
    Seconds(1.0);
    EXPECT_FALSE(agent()->isStopped());
    EXPECT_FLOAT_EQ(agent()->speed(), CiviliansAI::kRunSpeed);
  }
  civilian->GetDamage(20.0f);
  EXPECT_TRUE(civilian->isDead);
}

TEST_F(CivilianTest, ARunEndsAfterSixSecondsAtAWalk) {
  MakeCivilian();
  civilian->GetDamage(10.0f);
  Seconds(5.5);
  EXPECT_TRUE(anim()->GetBool("isRun"));
  // 6.1 s after the hit, just past the end of the run.
  Seconds(0.6);
  EXPECT_FALSE(anim()->GetBool("isRun"));
  EXPECT_FLOAT_EQ(agent()->speed(), CiviliansAI::kAfterRunSpeed);
}

TEST_F(CivilianTest, DeathPaysOnceDropsCashOnceAndIsFinal) {
  // A known start makes the sum exact: one death pays 50, and a second payment would show as 200.
  PlayerPrefs::SetInt("CashReward", 100);
  MakeCivilian();
  Ref<GameObject> body = civilian->gameObject();
  civilian->GetDamage(100.0f);  // exactly all of it
  civilian->GetDamage(40.0f);   // a hit on the falling body
  EXPECT_TRUE(civilian->isDead);
  EXPECT_EQ(PlayerPrefs::GetInt("CashReward"), 150);
  EXPECT_EQ(CashDrops(), 1);
  EXPECT_EQ(civilian->target.get(), nullptr);
  EXPECT_FALSE(agent()->enabled());
  EXPECT_TRUE(civilian->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(anim()->GetBool("isRun"));
  Seconds(0.5);
  // The change to the death state may still be blending, so either side of it will do.
  EXPECT_TRUE(anim()->GetCurrentAnimatorStateInfo(0).IsName("Dead") ||
              anim()->GetNextAnimatorStateInfo(0).IsName("Dead"));
  Seconds(2.1);
  EXPECT_FALSE(body);
}

TEST_F(CivilianTest, ADeathWithinARunStillLetsTheRunEnd) {
  MakeCivilian();
  civilian->GetDamage(50.0f);
  Seconds(1.0);
  civilian->GetDamage(50.0f);
  ASSERT_TRUE(civilian->isDead);
  Seconds(1.2);  // not yet removed; the run's end comes at 6 s from the first hit
  // This is 2.2 s after the first hit and 1.2 s after the death, so the flag is off well before
  // the 6 s are up.
  EXPECT_FALSE(anim()->GetBool("isRun"));
  EXPECT_FALSE(agent()->enabled());
}

// Cars and bikes of the kit, as the collision sees them.
TEST_F(CivilianTest, OnlyAVehicleFasterThanTenKills) {
  // The first two rows show that the limit is strict: 10.0 spares and 10.5 kills. The bike kills
  // on layer 0, but the car on layer 5 spares even at 40.
  struct Case {
    bool bike;
    int layer;
    float speed;
    bool kills;
  } cases[] = {{false, 10, 10.0f, false},
               {false, 10, 10.5f, true},
               {true, 0, 30.0f, true},
               {false, 11, 40.0f, true},
               {false, 5, 40.0f, false}};
  for (const Case& c : cases) {
    MakeCivilian();
    GameObject* vehicle = Create("Vehicle");
    vehicle->SetLayer(c.layer);
    VehicleController* controller = c.bike ? static_cast<VehicleController*>(vehicle->AddComponent<BikeController>())
                                           : vehicle->AddComponent<CarController>();
    // Set by hand with no frame before the collision, so the controller has no chance to work out
    // a speed of its own.
    controller->speed = c.speed;
    Collision hit;
    hit.gameObject = vehicle;
    civilian->OnCollisionEnter(hit);
    EXPECT_EQ(civilian->isDead, c.kills) << (c.bike ? "bike" : "car") << " layer " << c.layer << " at " << c.speed;
    Object::Destroy(civilian->gameObject());
    Object::Destroy(vehicle);
    Frames(1);
  }
}

// The same through the physics: a car body sliding into the walker at a speed either side of 10.
TEST_F(CivilianTest, ACarDrivingIntoItAtSpeedKillsItAndASlowOneDoesNot) {
  for (float kmh : {30.0f, 6.0f}) {
    MakeCivilian({0, 0, 3});
    agent()->SetEnabled(false);  // it stands where the car comes
    GameObject* car = Create("Car");
    car->SetLayer(10);
    // The front starts at z = 0.5, under 2.5 m from the walker. At 30 km/h (8.3 m/s) the car could
    // cover 8.3 m in its 1 s, at 6 km/h (1.7 m/s) about 4.2 m in its 2.5 s, so both arrive.
    car->transform()->SetPosition({0, 1.0f, -1.5f});
    auto* body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(1200.0f);
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 1.0f, 4.0f});
    car->AddComponent<CarController>();
    body->SetVelocity({0, 0, kmh / 3.6f});
    Seconds(kmh > 10.0f ? 1.0 : 2.5);
    EXPECT_EQ(civilian->isDead, kmh > 10.0f) << kmh << " km/h";
    // Without gravity the car floats 0.5 m above the ground and nothing else slows it, so lost
    // speed proves the contact; otherwise the slow case would pass on a miss.
    EXPECT_LT(body->velocity().z, kmh / 3.6f - 0.5f) << "the car never reached it at " << kmh << " km/h";
    Object::Destroy(civilian->gameObject());
    Object::Destroy(car);
    Frames(1);
  }
}

}  // namespace
}  // namespace gc::test
