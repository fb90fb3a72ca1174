#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/player/FireChecker.h"
#include "game/player/GameControl.h"
#include "game/player/Gun.h"
#include "game/session/GameManager.h"
#include "game/session/TagDetector.h"
#include "game/session/UIManager.h"
#include "kits/driving/CarController.h"
#include "kits/driving/Driver.h"
#include "kits/driving/MiniMap.h"
#include "kits/driving/ThirdPersonControl.h"
#include "kits/driving/VehicleCamera.h"
#include "tests/game/player/HeroFixture.h"

namespace gc::test {
namespace {

// Getting into a car and out again through the dispatcher, on flat ground in touch mode: the
// kit's driver on the hero, the game's parked saloon, the mission controller holding the
// controlled object and the interface banking cash.
class VehicleHandOverTest : public HeroFixture {
 protected:
  VehicleHandOverTest() {
    GameObject* ground = Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});

    // The controller and the interface only answer here; their scene start is not under test.
    GameObject* controller = Create("GameManager");
    game = controller->AddComponent<GameManager>();
    game->SetEnabled(false);
    auto* ui = controller->AddComponent<UIManager>();
    ui->SetEnabled(false);
    ui->cashTextBox = Create("Cash")->AddComponent<ui::Text>();
    game->miniMapCanvas = minimap = Create("MiniMap")->AddComponent<MiniMap>();

    control = CreateWith<GameControl>("GameControl");
    control->controlMode = ControlMode::touch;
    control->BikeShootingBtn = Create("CarFireButton");
    control->vehicleCamera = CreateWith<VehicleCamera>("VehicleCamera");

    car = MakeCar("Car");
    hero = Create("Hero");
    hero->SetLayer(11);
    hero->transform()->SetPosition({-1.45f, 0.0f, 0.3f});  // at the car's door
    auto* capsule = hero->AddComponent<CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    capsule->SetCenter({0, 0.9f, 0});
    hero->AddComponent<Rigidbody>()->SetMass(80.0f);
    hero->AddComponent<ThirdPersonControl>();
    driver = hero->AddComponent<Driver>();
    game->SetActivePlayer(hero);
    Seconds(0.5);
  }

  // The game's saloon standing at `at`, its driver's door on the left.
  GameObject* MakeCar(const std::string& name, Vector3 at = {0, 0.9f, 0}) {
    GameObject* c = Instantiate(Templates::Get("Saloon"), at, Quaternion::identity());
    c->SetName(name);
    return c;
  }

  // Arms a car: the marker, a gun under it, and the unarmed look as its second child.
  Gun* Arm(GameObject* c, GameObject*& look) {
    c->AddComponent<FireChecker>();
    look = Create("UnarmedLook", c->transform());
    look->transform()->SetSiblingIndex(1);
    auto* gun = Create("Turret", c->transform())->AddComponent<Gun>();
    gun->SetEnabled(false);
    return gun;
  }

  void GetIn() {
    control->GetInVehicle();
    Seconds(GameControl::kHandOverSeconds + 0.1);
  }
  void GetOut() {
    Seconds(GameControl::kLockOutSeconds - GameControl::kHandOverSeconds);
    control->GetOutVehicle();
    Frames(2);
  }
  // A cash drop zone that `c` drives into; true when it paid.
  bool CashZonePays(GameObject* c) {
    GameObject* zone = Create("Cash");
    zone->SetTag("CashPick");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    int before = PlayerPrefs::GetInt("CashReward");
    c->GetComponent<TagDetector>()->OnTriggerEnter(box);
    return PlayerPrefs::GetInt("CashReward") == before + 100;
  }
  int DetectorsOn(GameObject* c) const { return static_cast<int>(c->GetComponents<TagDetector>().size()); }

  GameManager* game = nullptr;
  MiniMap* minimap = nullptr;
  GameControl* control = nullptr;
  GameObject* car = nullptr;
  GameObject* hero = nullptr;
  Driver* driver = nullptr;
};

TEST_F(VehicleHandOverTest, TheCarIsControlledWhileDrivenAndTheHeroAgainOnceOut) {
  control->GetInVehicle();
  Frames(2);
  ASSERT_EQ(driver->enteredVehicle(), car->GetComponent<CarController>());
  // The car takes over as he gets in; the minimap follows it.
  EXPECT_EQ(game->activePlayer(), car);
  EXPECT_EQ(minimap->target.get(), car->transform());
  Seconds(GameControl::kHandOverSeconds);
  EXPECT_EQ(game->activePlayer(), car);
  EXPECT_EQ(DetectorsOn(car), 1);
  EXPECT_EQ(car->GetComponent<Rigidbody>()->interpolation(), RigidbodyInterpolation::None);
  EXPECT_TRUE(CashZonePays(car));

  GetOut();
  EXPECT_FALSE(driver->isDriving());
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_EQ(game->activePlayer(), hero);
  // The minimap is back on the hero, who stands at the car: its middle does not jump away.
  EXPECT_EQ(minimap->target.get(), hero->transform());
  EXPECT_LT(Vector3::Distance(hero->transform()->position(), car->transform()->position()), 3.0f);
  // The parked car keeps its detector, but zones no longer answer to it.
  EXPECT_EQ(DetectorsOn(car), 1);
  EXPECT_FALSE(CashZonePays(car));

  // Boarding the same car again does not stack a second detector.
  hero->transform()->SetPosition(car->transform()->TransformPoint({-1.45f, -0.9f, 0.3f}));
  Seconds(GameControl::kLockOutSeconds);
  GetIn();
  EXPECT_EQ(game->activePlayer(), car);
  EXPECT_EQ(DetectorsOn(car), 1);
  EXPECT_TRUE(CashZonePays(car));
}

TEST_F(VehicleHandOverTest, AHeroWhoBoardsAfterTheTimerStillHandsTheCarOver) {
  hero->transform()->SetPosition({20.0f, 0.0f, 20.0f});  // away from every door
  Seconds(0.2);
  GetIn();  // the timer runs out before he reaches a car
  ASSERT_TRUE(GameControl::driving);
  EXPECT_EQ(game->activePlayer(), hero);

  hero->transform()->SetPosition({-1.45f, 0.0f, 0.3f});  // he walks up to the door later
  Frames(3);
  ASSERT_TRUE(driver->isDriving());
  EXPECT_EQ(game->activePlayer(), car);
  EXPECT_EQ(minimap->target.get(), car->transform());
  EXPECT_EQ(DetectorsOn(car), 1);
  EXPECT_TRUE(CashZonePays(car));
}

TEST_F(VehicleHandOverTest, NoHandOverWhenTheHeroNeverGotIn) {
  hero->transform()->SetPosition({20.0f, 0.0f, 20.0f});  // away from every door
  Seconds(0.2);
  GetIn();
  EXPECT_TRUE(GameControl::driving);
  EXPECT_EQ(game->activePlayer(), hero);
  EXPECT_EQ(DetectorsOn(car), 0);
}

TEST_F(VehicleHandOverTest, ArmedCarShowsItsFireButtonAndArmsItsGuns) {
  GameObject* body = nullptr;
  Gun* gun = Arm(car, body);
  GetIn();
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(control->BikeShootingBtn->activeSelf());
  EXPECT_TRUE(gun->enabled());
  Gun::isFire = true;  // fire still held as he leaves
  GetOut();
  EXPECT_FALSE(Gun::isFire) << "the next armed vehicle would open fire by itself";
  EXPECT_TRUE(body->activeSelf());
  EXPECT_FALSE(control->BikeShootingBtn->activeSelf());
  EXPECT_FALSE(gun->enabled());
}

// A fire button held as the hero gets out would never be let go: leaving stops the guns.
TEST_F(VehicleHandOverTest, LeavingAnArmedCarLetsGoOfTheTrigger) {
  GameObject* body = nullptr;
  Arm(car, body);
  GetIn();
  Gun::isFire = true;
  GetOut();
  EXPECT_FALSE(Gun::isFire);
}

// The armed helicopter gets its guns and fire button while flown, and gives them up with the
// trigger let go and its body shown when the hero gets out; an unarmed one is left alone.
TEST_F(VehicleHandOverTest, AnArmedHelicopterIsArmedOnlyWhileFlown) {
  control->heliShootingBtn = Create("HeliFireButton");
  control->heliShootingBtn->SetActive(false);
  GameObject* heli = Create("Helicopter");
  heli->AddComponent<FireChecker>();
  Create("Pivot", heli->transform());
  GameObject* body = Create("Body", heli->transform());
  auto* gun = Create("GunL", heli->transform())->AddComponent<Gun>();
  gun->SetEnabled(false);
  control->ArmHelicopter(heli, true);
  EXPECT_TRUE(control->heliShootingBtn->activeSelf());
  EXPECT_TRUE(gun->enabled());
  EXPECT_TRUE(body->activeSelf());
  Gun::isFire = true;
  body->SetActive(false);
  control->ArmHelicopter(heli, false);
  EXPECT_FALSE(control->heliShootingBtn->activeSelf());
  EXPECT_FALSE(gun->enabled());
  EXPECT_FALSE(Gun::isFire);
  EXPECT_TRUE(body->activeSelf()) << "stowed, its second child shows";

  GameObject* plain = Create("PlainHelicopter");
  auto* plainGun = Create("Gun", plain->transform())->AddComponent<Gun>();
  plainGun->SetEnabled(false);
  control->ArmHelicopter(plain, true);
  EXPECT_FALSE(control->heliShootingBtn->activeSelf());
  EXPECT_FALSE(plainGun->enabled());
}

TEST_F(VehicleHandOverTest, UnarmedCarHidesTheFireButtonAndDisarmsItsGuns) {
  GameObject* turret = Create("Turret", car->transform());
  auto* gun = turret->AddComponent<Gun>();
  GetIn();
  EXPECT_FALSE(control->BikeShootingBtn->activeSelf());
  EXPECT_FALSE(gun->enabled());
}

TEST_F(VehicleHandOverTest, CameraSwitchRunsThroughEveryViewAndBack) {
  control->vehicleCamera->switchViews = {{0, 1, 0}, {0, 4, -12}, {0, 14, -6}};
  std::vector<int> seen{control->vehicleCamera->viewIndex};
  for (int i = 0; i < 4; ++i) {
    control->CameraSwitch();
    seen.push_back(control->vehicleCamera->viewIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
}

}  // namespace
}  // namespace gc::test
