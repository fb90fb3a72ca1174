#include "kits/driving/FollowCamera.h"
#include "tests/game/session/MissionFixture.h"

namespace gc::test {
namespace {

// A parked tank as the mission controller meets it: a body with a seat, and a boarding zone
// below it whose first child is the exit.
class TankTransitions : public MissionFixture {
 protected:
  TankTransitions() {
    panels->tankControl = Shown("TankControl", false);
    heliCamera = cameraScript->AddComponent<CameraSmoothFollow>();
    heliCamera->SetEnabled(false);
    tankCamera = cameraScript->AddComponent<TankCameraSmoothFollow>();
    tankCamera->SetEnabled(false);
    manager->fadeOutScreen = Shown("Fade", false);
    manager->btnTank = Shown("BoardTank", true);
    GameObject* group = Create("Tanks");  // the scene groups its tanks
    tank = Create("Tank", group->transform());
    tank->transform()->SetPosition({30, 0, 0});
    tank->AddComponent<Rigidbody>()->SetIsKinematic(true);
    seat = tank->AddComponent<SeatStandIn>();
    zone = Create("BoardingZone", tank->transform());
    Create("ExitPoint", zone->transform())->transform()->SetLocalPosition({-3, 0, 0});
    StartAt(1);
    Seconds(0.5);  // the hero is placed and handed to the cameras
  }
  void Board() {
    manager->tankBtnOn(zone);
    manager->DriveTank();
  }
  // Boards and waits until the screen has cleared.
  void DriveIt() {
    Board();
    Seconds(3.2);
    ASSERT_TRUE(manager->tankDriving());
  }

  CameraSmoothFollow* heliCamera = nullptr;
  TankCameraSmoothFollow* tankCamera = nullptr;
  GameObject* tank = nullptr;
  GameObject* zone = nullptr;
  SeatStandIn* seat = nullptr;
};

TEST_F(TankTransitions, BoardingSwapsEverythingBehindTheBlackScreen) {
  Board();
  EXPECT_TRUE(Faded());
  EXPECT_FALSE(manager->btnTank->activeSelf());
  EXPECT_EQ(manager->detectedtank.get(), zone);
  EXPECT_EQ(heroControl->flightsEnded, 1) << "a jetpack flight ends first";
  EXPECT_EQ(heroControl->shootingLeft, 1) << "the hero leaves shooting mode";
  Seconds(1.4);
  EXPECT_TRUE(hero->activeSelf()) << "nothing swaps before 1.5 s";
  Seconds(0.2);
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_EQ(manager->activePlayer().get(), tank) << "the zone's tank, not its group";
  EXPECT_EQ(minimap->target.get(), tank->transform());
  EXPECT_TRUE(panels->tankControl->activeSelf());
  EXPECT_FALSE(panels->playerControl->activeSelf());
  EXPECT_FALSE(tank->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(seat->boarded);
  EXPECT_FALSE(follow->enabled());
  EXPECT_TRUE(tankCamera->enabled());
  EXPECT_EQ(tankCamera->target.get(), tank->transform());
  EXPECT_FALSE(heliCamera->enabled()) << "one follow camera at a time";
  Seconds(1.4);
  EXPECT_TRUE(Faded());
  Seconds(0.15);
  EXPECT_FALSE(Faded()) << "3.1 s from the button";
  EXPECT_TRUE(manager->tankDriving());
}

TEST_F(TankTransitions, LeavingSetsTheHeroDownAtTheZonesFirstChild) {
  DriveIt();
  tank->transform()->SetPosition({60, 0, 20});  // driven somewhere
  manager->DriveTankOff();
  EXPECT_TRUE(Faded());
  Seconds(1.4);
  EXPECT_EQ(manager->activePlayer().get(), tank);
  Seconds(0.2);
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_EQ(manager->activePlayer().get(), hero);
  EXPECT_EQ(minimap->target.get(), hero->transform());
  EXPECT_LT(Vector3::Distance(hero->transform()->position(), zone->transform()->GetChild(0)->position()), 0.01f);
  EXPECT_TRUE(tank->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(seat->boarded);
  EXPECT_FALSE(panels->tankControl->activeSelf());
  EXPECT_TRUE(panels->playerControl->activeSelf());
  EXPECT_TRUE(follow->enabled());
  EXPECT_FALSE(tankCamera->enabled());
  EXPECT_FALSE(tankCamera->target);
  Seconds(1.3);
  EXPECT_TRUE(Faded());
  Seconds(0.2);
  EXPECT_FALSE(Faded()) << "3.0 s from the button";
  EXPECT_FALSE(manager->tankDriving());
}

// Pressing again during a fade, or the exit before boarding, starts nothing; a car in control
// (not the hero) is not taken into the tank.
TEST_F(TankTransitions, PressesOutOfTurnDoNothing) {
  manager->DriveTankOff();
  EXPECT_FALSE(Faded());
  Board();
  Seconds(0.5);
  manager->DriveTank();
  manager->DriveTankOff();
  Seconds(3.0);
  EXPECT_EQ(seat->switches, 1);
  EXPECT_TRUE(manager->tankDriving());
  GameObject* car = Create("Car");
  manager->DriveTankOff();
  Seconds(3.5);
  manager->SetActivePlayer(car);
  Board();
  EXPECT_FALSE(Faded());
  EXPECT_EQ(seat->switches, 2);
}

}  // namespace
}  // namespace gc::test
