#include "engine/core/Reflection.h"
#include "kits/driving/FollowCamera.h"
#include "tests/game/session/MissionFixture.h"

namespace gc::test {
namespace {

// Another follow behaviour of the camera, as the player module's fly camera is.
class FlyCameraStandIn : public FollowCamera {};

class HeliTransitions : public MissionFixture {
 protected:
  HeliTransitions() {
    panels->heliControl = Shown("HeliControl", false);
    vehicleCamera = cameraScript->AddComponent<CameraSmoothFollow>();
    vehicleCamera->SetEnabled(false);
    manager->fadeOutScreen = Shown("Fade", false);
    manager->btnHeli = Shown("BoardHeli", true);
    heli = ParkedHeli("Helicopter", seat, {20, 0, 0});
    aim = Create("Aim", heli->transform())->transform();
    StartAt(1);
    Seconds(0.5);  // the hero is placed and handed to the cameras
  }

  GameObject* ParkedHeli(const char* name, SeatStandIn*& heliSeat, Vector3 at) {
    GameObject* go = Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    heliSeat = go->AddComponent<SeatStandIn>();
    for (int i = 0; i < 4; ++i) Create("Child" + std::to_string(i), go->transform());
    go->transform()->GetChild(3)->SetLocalPosition({-3, 0, 0});  // the exit
    return go;
  }
  void Board() {
    manager->helicopterBtnOn(heli, aim);
    manager->heli();
  }
  // Boards and waits until the screen has cleared.
  void Fly() {
    Board();
    Seconds(3.2);
    ASSERT_TRUE(manager->heliFlying());
  }

  CameraSmoothFollow* vehicleCamera = nullptr;
  GameObject* heli = nullptr;
  SeatStandIn* seat = nullptr;
  Transform* aim = nullptr;
};

TEST_F(HeliTransitions, BoardingSwapsEverythingBehindTheBlackScreen) {
  ASSERT_TRUE(hero->activeSelf());
  Board();
  EXPECT_TRUE(Faded());
  EXPECT_FALSE(manager->btnHeli->activeSelf());
  Seconds(1.3);
  EXPECT_TRUE(hero->activeSelf()) << "nothing swaps before 1.5 s";
  Seconds(0.3);
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_EQ(manager->activePlayer().get(), heli);
  EXPECT_EQ(minimap->target.get(), heli->transform());
  EXPECT_TRUE(panels->heliControl->activeSelf());
  EXPECT_FALSE(panels->playerControl->activeSelf());
  EXPECT_FALSE(heli->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(seat->boarded);
  EXPECT_FALSE(follow->enabled());
  EXPECT_TRUE(vehicleCamera->enabled());
  EXPECT_EQ(vehicleCamera->target.get(), aim);
  EXPECT_TRUE(Faded());
  EXPECT_FALSE(manager->heliFlying());
  Seconds(1.6);
  EXPECT_FALSE(Faded());
  EXPECT_TRUE(manager->heliFlying());
}

TEST_F(HeliTransitions, BoardingEndsAJetpackFlightAtThePress) {
  Board();
  EXPECT_EQ(heroControl->flightsEnded, 1);
  manager->heli();  // a second press during the fade starts nothing
  EXPECT_EQ(heroControl->flightsEnded, 1);
}

// The helicopter's follow is the only one that moves the camera while he flies it, whatever
// other follows of the same kind the camera carries.
TEST_F(HeliTransitions, TheHelicopterFollowTakesOverFromEveryOtherFollow) {
  auto* other = cameraScript->AddComponent<FlyCameraStandIn>();
  cameraScript->AddComponent<CameraSmoothFollow>()->SetEnabled(false);  // a second one, unused
  vehicleCamera->SetEnabled(false);
  other->SetEnabled(true);
  Fly();
  EXPECT_TRUE(vehicleCamera->enabled());
  EXPECT_FALSE(other->enabled());
  EXPECT_FALSE(follow->enabled());
}

TEST_F(HeliTransitions, ALandingPadSetsTheHeroDownAtTheExitOnce) {
  Fly();
  manager->heliLand(heli);
  manager->heliLand(heli);  // the skids bounce on the pad
  EXPECT_TRUE(Faded());
  EXPECT_EQ(manager->detectedHeliLand.get(), heli);
  Seconds(1.7);
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_EQ(manager->activePlayer().get(), hero);
  // Kinematic again from the swap, the helicopter stays where the hero stepped out.
  EXPECT_LT(Vector3::Distance(hero->transform()->position(), heli->transform()->GetChild(3)->position()), 0.01f);
  EXPECT_TRUE(heli->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(seat->boarded);
  EXPECT_EQ(seat->switches, 2) << "one landing, one switch off";
  EXPECT_FALSE(panels->heliControl->activeSelf());
  EXPECT_TRUE(panels->playerControl->activeSelf());
  EXPECT_TRUE(follow->enabled());
  EXPECT_FALSE(vehicleCamera->enabled());
  Seconds(1.6);
  EXPECT_FALSE(Faded());
}

// Before the boarding has finished, or for a helicopter nobody flies, a pad does nothing.
TEST_F(HeliTransitions, APadTouchedByAParkedOrBoardingHelicopterDoesNothing) {
  SeatStandIn* otherSeat = nullptr;
  GameObject* parked = ParkedHeli("Parked", otherSeat, {40, 0, 0});
  manager->heliLand(parked);
  EXPECT_FALSE(Faded());
  Board();
  Seconds(2.0);  // aboard, the screen still black
  manager->heliLand(heli);
  Seconds(2.0);
  EXPECT_EQ(manager->activePlayer().get(), heli);
  EXPECT_TRUE(manager->heliFlying());
  manager->heliLand(parked);
  Seconds(2.0);
  EXPECT_EQ(manager->activePlayer().get(), heli);
  EXPECT_EQ(otherSeat->switches, 0);
}

TEST_F(HeliTransitions, TheExitButtonWorksOnlyOnceLanded) {
  Fly();
  seat->landed = false;
  manager->HelicopterOut();
  EXPECT_FALSE(Faded());
  Seconds(2.0);
  EXPECT_EQ(manager->activePlayer().get(), heli);
  seat->landed = true;
  manager->HelicopterOut();
  EXPECT_TRUE(Faded());
  Seconds(1.7);
  EXPECT_EQ(manager->activePlayer().get(), hero);
  EXPECT_TRUE(hero->activeSelf());
}

TEST_F(HeliTransitions, ASecondPressWhileBoardingStartsNoSecondBoarding) {
  Board();
  Seconds(0.5);
  manager->heli();
  Seconds(3.5);
  EXPECT_EQ(seat->switches, 1);
}

}  // namespace
}  // namespace gc::test
