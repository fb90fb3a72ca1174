#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/actors/Blast.h"
#include "game/combat/DamageTable.h"
#include "game/player/GameControl.h"
#include "kits/driving/CarController.h"
#include "kits/driving/CarDoor.h"
#include "kits/driving/Driver.h"
#include "kits/driving/ThirdPersonControl.h"
#include "kits/driving/TrafficCar.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// The city's traffic car, gang car and a bike standing on the ground, wrecked into the game's wrecks.
class CarBlastTest : public ActorsFixture {
 protected:
  GameObject* Place(const char* templateName, Vector3 at = {0, 0.9f, 20}) {
    GameObject* car = Instantiate(Templates::Get(templateName), at, Quaternion::Euler(0, 30, 0));
    if (auto* ai = car->GetComponent<TrafficCar>()) ai->SetEnabled(false);  // no lanes here
    return car;
  }
  int Wrecks() const {
    int n = 0;
    World::current().ForEachLiveObject([&](GameObject* go) { n += go->name().find("Wreck") != std::string::npos; });
    return n;
  }
  GameObject* FirstWreck() const {
    GameObject* found = nullptr;
    World::current().ForEachLiveObject([&](GameObject* go) {
      if (!found && go->name().find("Wreck") != std::string::npos && !go->transform()->parent()) found = go;
    });
    return found;
  }
};

struct HitCase {
  const char* name;
  ShotKind kind;
  int shots;  // all in one frame
  bool wrecked;
};

class TrafficCarHits : public CarBlastTest, public ::testing::WithParamInterface<HitCase> {};

// Five vehicle bullets of 20, ten gun shots of 10 or one bazooka hit wreck a car, one less does
// not; a car hit again in the step it is wrecked is one wreck, standing where the car stood.
TEST_P(TrafficCarHits, WreckedAtZeroHealthOnce) {
  HitCase c = GetParam();
  Ref<GameObject> car = Place("@templates/CityTrafficCarRed");
  Frames(1);
  Vector3 stood = car->transform()->position();
  Quaternion turned = car->transform()->rotation();
  for (int i = 0; i < c.shots; ++i) ApplyShot(c.kind, car.get(), 5.0f);
  Frames(1);
  EXPECT_EQ(!car, c.wrecked);
  int wrecks = Wrecks();
  if (!c.wrecked) {
    EXPECT_EQ(wrecks, 0);
    return;
  }
  ASSERT_GE(wrecks, 1);
  GameObject* wreck = FirstWreck();
  EXPECT_LT(Vector3::Distance(wreck->transform()->position(), stood), 0.01f);
  EXPECT_LT(Quaternion::Angle(wreck->transform()->rotation(), turned), 0.5f);
  EXPECT_EQ(int(FindObjectsOfType<Blast>().size()), 0);
  EXPECT_EQ(game->enemyCount, 0);  // a car is no gangster
}

INSTANTIATE_TEST_SUITE_P(Shots, TrafficCarHits,
                         ::testing::Values(HitCase{"FourVehicleBullets", ShotKind::VehicleBullet, 4, false},
                                           HitCase{"FiveVehicleBullets", ShotKind::VehicleBullet, 5, true},
                                           HitCase{"NineGunShots", ShotKind::Gun, 9, false},
                                           HitCase{"TenGunShots", ShotKind::Gun, 10, true},
                                           HitCase{"OneBazookaHit", ShotKind::Bazooka, 1, true},
                                           HitCase{"ThreeBazookaHitsInOneStep", ShotKind::Bazooka, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wrecking a gangster's bike counts one kill, however often it is hit in that step.
TEST_F(CarBlastTest, AWreckedBikeCountsOneGangsterKill) {
  GameObject* bike = Place("@templates/Bike");
  auto* blast = bike->AddComponent<Blast>();
  Frames(1);
  blast->GetDamage(500.0f, bike);
  blast->GetDamage(500.0f, bike);  // the missile's second collider
  Frames(1);
  EXPECT_EQ(game->enemyCount, 1);
}

// The hero driving a car that is wrecked is let out first, so he is what the player controls.
TEST_F(CarBlastTest, TheHeroDrivingAWreckedCarIsOutFirst) {
  auto* control = CreateWith<GameControl>("GameControl");
  control->controlMode = ControlMode::touch;
  GameObject* car = Place("@templates/CityGangCar", {0, 0.9f, 10});
  PlaceHero({-4, 0, 10});
  hero->AddComponent<ThirdPersonControl>();
  auto* driver = hero->AddComponent<Driver>();
  Seconds(0.5);
  ASSERT_TRUE(driver->GetIn(car->GetComponent<CarController>(), car->GetComponentInChildren<CarDoor>()));
  control->SetDrivingFlag(true);  // the player wants to drive, as the get-in button asks
  game->SetActivePlayer(car);     // and the dispatcher hands over to the car he boarded
  Seconds(0.5);
  ASSERT_TRUE(driver->isDriving());

  car->GetComponent<Blast>()->GetDamage(500.0f, car);
  EXPECT_FALSE(driver->isDriving());
  EXPECT_EQ(game->activePlayer(), hero);
  EXPECT_FALSE(GameControl::driving);
  Frames(2);
  EXPECT_TRUE(hero->activeInHierarchy());
  EXPECT_EQ(Wrecks() > 0, true);
}

}  // namespace
}  // namespace gc::test
