#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/actors/ADExplosionForce.h"
#include "game/actors/Blast2.h"
#include "game/actors/MissileMover.h"
#include "game/combat/DamageTargets.h"
#include "game/session/GameLayers.h"
#include "tests/game/actors/ActorsFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

// A car's health that only counts what it is told.
class CountingCar : public Script, public BlastTarget {
 public:
  void GetDamage(float damage, GameObject* hitObject) override {
    ++hits;
    total += damage;
    lastHit = hitObject;
  }
  int hits = 0;
  float total = 0.0f;
  GameObject* lastHit = nullptr;
};

// Missiles fired along +z at things standing 12 m ahead, each leaving an impact effect.
class MissileTest : public ActorsFixture {
 protected:
  MissileTest() { effect = Create("Impact"); }
  MissileMover* Fire(Vector3 from) {
    GameObject* go = Create("Missile");
    go->SetActive(false);
    go->transform()->SetPosition(from);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(1.0f);
    body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    go->AddComponent<BoxCollider>()->SetSize({0.2f, 0.6f, 0.8f});
    auto* missile = go->AddComponent<MissileMover>();
    missile->collisionEffect = effect;
    go->SetActive(true);
    return missile;
  }
  // A parked car of two colliders stacked one on the other, meeting at 0.5 m, where missiles fly.
  GameObject* TwoPartCar(const char* tag, int layer) {
    GameObject* car = Create("Car");
    car->SetTag(tag);
    car->SetLayer(layer);
    car->transform()->SetPosition({0, 0, 12});
    auto* low = car->AddComponent<BoxCollider>();
    low->SetSize({2, 0.5f, 4});
    low->SetCenter({0, 0.25f, 0});
    auto* high = car->AddComponent<BoxCollider>();
    high->SetSize({2, 0.5f, 4});
    high->SetCenter({0, 0.75f, 0});
    return car;
  }
  // Copies of the impact effect, not counting the effect itself.
  int Impacts() const {
    int n = 0;
    World::current().ForEachLiveObject([&](GameObject* go) { n += go->name() == "Impact" ? 1 : 0; });
    return n - 1;
  }

  GameObject* effect = nullptr;
};

// A missile flown into a car hurts it with 500 and leaves its impact where it struck.
TEST_F(MissileTest, AHitCarTakesFiveHundredAndTheImpactShows) {
  GameObject* car = TwoPartCar(kVehicleTag, GameLayer::kVehicle);
  auto* health = car->AddComponent<CountingCar>();
  Ref<MissileMover> missile = Fire({0, 0.5f, 0});
  Seconds(0.5);
  EXPECT_FALSE(missile);
  EXPECT_EQ(health->hits, 1);
  EXPECT_FLOAT_EQ(health->total, MissileMover::kHitDamage);
  EXPECT_EQ(health->lastHit, car);
  EXPECT_EQ(Impacts(), 1);
}

// Touching both colliders of a car in one step, the missile is told of two contacts: only the
// first counts, so the car is hurt once and one impact shows.
TEST_F(MissileTest, OnlyItsFirstContactCounts) {
  GameObject* car = TwoPartCar(kVehicleTag, GameLayer::kVehicle);
  auto* health = car->AddComponent<CountingCar>();
  MissileMover* missile = Fire({0, 0.5f, 11});
  for (BoxCollider* part : car->GetComponents<BoxCollider>()) {
    Collision touch;
    touch.collider = part;
    touch.gameObject = car;
    touch.transform = car->transform();
    missile->OnCollisionEnter(touch);
  }
  Frames(1);
  EXPECT_EQ(health->hits, 1);
  EXPECT_EQ(Impacts(), 1);
}

// The game's missile, fired from the ground at a police car, blows it up at once, counts it
// once and leaves its impact effect.
TEST_F(MissileTest, TheTemplateWrecksAPoliceCarAndCountsItOnce) {
  GameObject* car = TwoPartCar(kStaticTankTag, GameLayer::kStaticTank);
  car->AddComponent<Blast2>();
  Ref<GameObject> carRef = car;
  Ref<GameObject> missile = Instantiate(Templates::Get("@templates/Missile"), {0, 0.5f, 0}, Quaternion::identity());
  Seconds(0.5);
  EXPECT_FALSE(carRef);
  EXPECT_FALSE(missile);
  EXPECT_EQ(game->policeCarCount, 1);
  EXPECT_EQ(FindObjectsOfType<ADExplosionForce>().size(), 1u);  // the impact
}

// A robot's body is tagged like a charge's soldier but has no charge: the missile says so once
// in the log, still blows up and is gone.
TEST_F(MissileTest, ARobotWithoutAChargeIsLoggedOnceAndTheMissileStillBlows) {
  LogCapture logs;
  GameObject* robot = Create("Robot");
  robot->SetTag(kFleshTag);
  robot->transform()->SetPosition({0, 0.5f, 12});
  robot->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
  Ref<MissileMover> missile = Fire({0, 0.5f, 0});
  Seconds(0.5);
  EXPECT_FALSE(missile);
  EXPECT_EQ(logs.Count("tagged \"Flesh\" with no charge"), 1);
  EXPECT_EQ(Impacts(), 1);
}

// Untouched, it flies along its nose at `Speed` for a unit mass and is gone after `Lifetime`.
TEST_F(MissileTest, FliesAlongItsNoseUntilItsLifetimeEnds) {
  Ref<MissileMover> missile = Fire({0, 20, 0});
  missile->Lifetime = 2;
  Frames(2);
  Vector3 v = missile->GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(v.z, missile->Speed, 0.5f);
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  Seconds(1.8);
  EXPECT_TRUE(missile);
  Seconds(0.3);
  EXPECT_FALSE(missile);
}

}  // namespace
}  // namespace gc::test
