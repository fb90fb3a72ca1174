/*
 * Flies the hero by simulated seconds and frames and checks his height, place, cameras, buttons
 * and capsule. The flight begun on the screen keeps a steady pace and ends on a touch, while the
 * one begun by a key speeds up to a top and ends with the same key. Stick positions and the climb
 * and sink flags hold until they are let go, so the tests clear them before going on to the next
 * phase. Distances follow from the pace and the time run, with tolerances for the length of a
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/components/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/combat/WeaponStats.h"
#include "kits/driving/Driver.h"
#include "kits/driving/VehicleCamera.h"
#include "kits/driving/VehicleController.h"
#include "tests/game/player/JetpackFixture.h"

namespace gc::test {
namespace {

using JetpackFlight = JetpackFixture;

TEST_F(JetpackFlight, ScreenTakeOffLiftsHimAndHeHoversWithTheFlightControls) {
  float ground = Height();
  TakeOffByScreen();
  ASSERT_TRUE(Flying());
  // A screen take-off adds two lifts together; the key flight further down is checked against
  // kGroundLift alone.
  EXPECT_NEAR(Height() - ground, PlayerFlyControlScriptX::kScreenLift + PlayerFlyControlScriptX::kAirborneLift, 0.02f);
  EXPECT_TRUE(control->heroInFlight());
  EXPECT_TRUE(player->isManFLy);
  EXPECT_TRUE(player->jetPack->activeSelf());
  EXPECT_TRUE(player->btnFlyup->activeSelf());
  EXPECT_TRUE(player->btnFlyDown->activeSelf());
  EXPECT_FALSE(player->btnkick->activeSelf());
  EXPECT_FALSE(player->btnFlyControl->activeSelf());
  // One follow moves the camera: the fly camera, aimed at him.
  EXPECT_TRUE(flyCamera->enabled());
  EXPECT_EQ(flyCamera->target.get(), hero->transform());
  EXPECT_FALSE(heroCamera->enabled());

  float hover = Height();
  Seconds(2);
  // With gravity off and no button held, two seconds must not move him up or down.
  EXPECT_NEAR(Height(), hover, 0.01f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_TRUE(animator()->GetBool("flyMode"));
}

TEST_F(JetpackFlight, ClimbSpeedsUpWhileHeldAndSinkBringsHimDown) {
  TakeOffByScreen();
  float start = Height();
  player->upFlyTrue(true);
  Seconds(1);
  player->upFlyTrue(false);
  // timer / 5 a step, the timer growing by a step each step: about 5 t² metres after t seconds.
  float climbed = Height() - start;
  // With steps of 0.02 s, for example, fifty of them bring the timer to 1 and add 0.02 × (1 + ...
  // + 50) / 5 = 5.1 metres, within the tolerance.
  EXPECT_NEAR(climbed, 5.0f, 0.5f);
  Frames(3);
  EXPECT_EQ(fly->timer, 0.0f);  // let go: the next climb starts slow again

  float top = Height();
  player->downFlyTrue(true);
  Seconds(0.5);
  player->downFlyTrue(false);
  // Sinking follows the same law as climbing: 5 × 0.5² = 1.25 metres.
  EXPECT_NEAR(top - Height(), 1.25f, 0.3f);
  EXPECT_TRUE(Flying());
}

TEST_F(JetpackFlight, ClimbStopsAboveTheHighestHeight) {
  TakeOffByScreen();
  // Puts the limit a metre below him, so he is already over it. The climb is refused, but he is
  // not pulled down to the limit either.
  fly->maxHeight = Height() - 1.0f;
  float start = Height();
  player->upFlyTrue(true);
  Seconds(1);
  EXPECT_NEAR(Height(), start, 0.01f);
}

TEST_F(JetpackFlight, TheStickFliesHimForwardAtTheScreenFlightsSteadyPace) {
  struct Case {
    float stick;
    float metresInASecond;
    bool hovering;
  };
  // The stick's size counts, not its sign; 0.1 and less leaves him where he is.
  for (Case c :
       {Case{1.0f, 10.0f, false}, Case{-1.0f, 10.0f, false}, Case{0.15f, 1.5f, true}, Case{0.1f, 0.0f, true}}) {
    SCOPED_TRACE(c.stick);
    // Each round needs him facing along z again, as the distances are measured on that axis.
    hero->transform()->SetRotation(Quaternion::identity());
    TakeOffByScreen();
    Vector3 from = Position();
    Stick(0, c.stick);
    Seconds(1);
    Stick(0, 0);
    Vector3 moved = Position() - from;
    // The pace is 10 metres a second times the stick's size, so 0.15 gives 1.5 metres.
    EXPECT_NEAR(moved.z, c.metresInASecond, 0.25f);
    EXPECT_NEAR(moved.x, 0.0f, 0.01f);
    EXPECT_EQ(fly->flyingSpeed, PlayerFlyControlScriptX::flyingSpeedDefault);
    // Leaves out the backward stick and the one at 0.1; of the rest, only the light push of 0.15
    // still counts as hovering.
    if (c.stick > 0.1f) {
      EXPECT_EQ(animator()->GetBool("Hovering"), c.hovering);
    }
    // Ends this round's flight so that the next take-off starts from the ground.
    player->EndFlight();
    Seconds(2);  // down on the ground again
  }
}

TEST_F(JetpackFlight, SidewaysOnTheStickTurnsHim) {
  TakeOffByScreen();
  Stick(1, 0);
  Seconds(1);
  Stick(0, 0);
  // turnSpeed is in degrees a second at full stick, so one second turns him by just that many.
  EXPECT_NEAR(hero->transform()->eulerAngles().y, fly->turnSpeed, 3.0f);
}

TEST_F(JetpackFlight, KeyFlightSpeedsUpToItsTopAndLiesTheCapsuleAlongHisWay) {
  TapKey(KeyCode::Home);
  ASSERT_TRUE(Flying());
  EXPECT_FALSE(fly->submerged);
  EXPECT_NEAR(Height(), PlayerFlyControlScriptX::kGroundLift, 0.05f);
  EXPECT_TRUE(player->jetPack->activeSelf());
  EXPECT_TRUE(player->btnFlyup->activeSelf());
  EXPECT_EQ(capsule->direction(), PlayerFlyControlScriptX::kUpright);

  Stick(0, 1);
  // Long enough to reach the top speed. The last gain may carry him slightly past it, hence the 3
  // percent allowed below.
  Seconds(3);
  EXPECT_GE(fly->flyingSpeed, fly->flyingSpeedMax);
  EXPECT_LT(fly->flyingSpeed, fly->flyingSpeedMax * 1.03f);
  EXPECT_EQ(capsule->direction(), PlayerFlyControlScriptX::kAlongForward);
  Stick(0, 0);

  // The same key ends the flight. The pack is already away after the tap's few frames, and the
  // capsule must stand upright again before he falls, or he would land lying along the ground.
  TapKey(KeyCode::Home);
  EXPECT_FALSE(Flying());
  EXPECT_EQ(capsule->direction(), PlayerFlyControlScriptX::kUpright);
  EXPECT_FALSE(player->jetPack->activeSelf());
  EXPECT_FALSE(player->btnFlyup->activeSelf());
  Seconds(1);
  EXPECT_NEAR(Height(), 0.0f, 0.05f);  // fell back onto the ground
}

TEST_F(JetpackFlight, TouchingAWallEndsTheScreenFlightAndPutsTheJetpackAway) {
  GameObject* wall = Create("Wall");
  // The wall reaches from the ground to 20 metres, so he meets it at his take-off height, and its
  // near face is at z = 5.5.
  wall->transform()->SetPosition({0, 10, 6});
  wall->AddComponent<BoxCollider>()->SetSize({20, 20, 1});
  TakeOffByScreen();
  Stick(0, 1);
  // Stops at the landing itself, so the checks below see the moment before the pack is stowed; the
  // 120 frames only keep a flight that does not end from looping forever.
  for (int i = 0; i < 120 && Flying(); ++i) Frames(1);
  Stick(0, 0);
  ASSERT_FALSE(Flying());
  EXPECT_LT(Position().z, 6.0f);
  EXPECT_TRUE(player->isManFLy);  // stays set after a landing
  EXPECT_TRUE(player->btnkick->activeSelf());
  EXPECT_TRUE(player->btnHostler->activeSelf());
  EXPECT_TRUE(player->btnFlyControl->activeSelf());
  EXPECT_FALSE(player->btnFlyup->activeSelf());
  EXPECT_TRUE(heroCamera->enabled());
  EXPECT_FALSE(flyCamera->enabled());
  // The flames go out now, the pack a tenth of a second later.
  EXPECT_TRUE(player->jetPack->activeSelf());
  Seconds(PlayerController::kJetPackStowSeconds + 0.05);
  EXPECT_FALSE(player->jetPack->activeSelf());
  EXPECT_FALSE(player->jetPack->GetComponent<Animator>()->GetBool("jetPackOff"));
  EXPECT_TRUE(body->useGravity());
}

TEST_F(JetpackFlight, ABumpOnFootAfterALandingLeavesTheControlsAlone) {
  TakeOffByScreen();
  player->downFlyTrue(true);
  for (int i = 0; i < 240 && Flying(); ++i) Frames(1);
  player->downFlyTrue(false);
  ASSERT_FALSE(Flying());
  Seconds(0.5);
  // isManFLy stays set after a landing, so a later touch on foot could be taken for another one. A
  // landing shows this button, so hiding it first makes a second landing visible.
  player->btnFlyControl->SetActive(false);  // as shooting mode hides it
  GameObject* wall = Create("Wall");
  wall->transform()->SetPosition({0, 1, 2});
  wall->AddComponent<BoxCollider>()->SetSize({6, 2, 1});
  Stick(0, 1);
  Seconds(1);
  Stick(0, 0);
  EXPECT_LT(Position().z, 1.6f);  // walked into it
  EXPECT_FALSE(player->btnFlyControl->activeSelf());
}

TEST_F(JetpackFlight, SinkingOntoARoofLandsHimOnIt) {
  GameObject* roof = Create("Building");
  roof->transform()->SetPosition({0, 4, 12});
  // The roof covers z from 8 to 16, with its centre at 12.
  roof->AddComponent<BoxCollider>()->SetSize({8, 8, 8});  // its top 8 m up
  TakeOffByScreen();
  player->upFlyTrue(true);
  Seconds(1);
  player->upFlyTrue(false);
  // He has to be clear of the 8-metre top before flying forward, or he would touch the building's
  // side and land there.
  ASSERT_GT(Height(), 9.0f);
  Stick(0, 1);
  // 1.2 seconds at 10 metres a second is 12 metres, which brings him over the middle of the roof.
  Seconds(1.2);
  Stick(0, 0);
  player->downFlyTrue(true);
  for (int i = 0; i < 240 && Flying(); ++i) Frames(1);
  player->downFlyTrue(false);
  ASSERT_FALSE(Flying());
  Seconds(1);
  EXPECT_NEAR(Height(), 8.0f, 0.1f);
  EXPECT_NEAR(Position().z, 12.0f, 4.0f);
}

TEST_F(JetpackFlight, FAtACarDoorBoardsTheCarInsteadOfFlying) {
  control->controlMode = ControlMode::simple;
  camera->AddComponent<VehicleCamera>();
  auto* driver = hero->AddComponent<Driver>();
  GameObject* car = Instantiate(Templates::Get("Saloon"), {1.45f, 0.9f, -0.3f}, Quaternion::identity());
  Seconds(0.5);
  // The door must have been found before F is pressed, or the key would start a flight and the
  // test would show nothing about which comes first.
  ASSERT_NE(driver->door(), nullptr);
  TapKey(KeyCode::F);
  EXPECT_FALSE(Flying());
  EXPECT_TRUE(driver->isDriving());
  EXPECT_EQ(driver->enteredVehicle()->gameObject(), car);
}

TEST_F(JetpackFlight, FAwayFromTheCarsStartsAndEndsAKeyFlight) {
  TapKey(KeyCode::F);
  EXPECT_TRUE(Flying());
  TapKey(KeyCode::F);
  EXPECT_FALSE(Flying());
}

TEST_F(JetpackFlight, GettingIntoACarEndsTheFlightFirst) {
  TakeOffByScreen();
  ASSERT_TRUE(Flying());
  // No frame runs between this call and the checks, so the flight has to be fully undone inside
  // it, the pack included, without the stowing delay of a landing.
  control->GetInVehicle();
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(control->heroInFlight());
  EXPECT_FALSE(player->jetPack->activeSelf());
  EXPECT_FALSE(player->btnFlyup->activeSelf());
  EXPECT_TRUE(heroCamera->enabled());
  EXPECT_FALSE(flyCamera->enabled());
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(capsule->direction(), PlayerFlyControlScriptX::kUpright);
}

TEST_F(JetpackFlight, TheFlyCameraTakesItsTargetEachTimeItIsSwitchedOn) {
  TakeOffByScreen();
  EXPECT_EQ(flyCamera->target.get(), hero->transform());
  flyCamera->SetEnabled(false);
  GameObject* other = Create("Other");
  // The active player changes while the fly camera is off; switching it on must pick up the new
  // one instead of keeping the hero.
  game->SetActivePlayer(other);
  flyCamera->SetEnabled(true);
  EXPECT_EQ(flyCamera->target.get(), other->transform());
  // Nothing controlled: it stays where it is.
  game->SetActivePlayer(nullptr);
  flyCamera->SetEnabled(false);
  flyCamera->SetEnabled(true);
  // Taken after switching on, so the five frames that follow show whether a camera without a
  // target drifts.
  Vector3 at = camera->transform()->position();
  Frames(5);
  EXPECT_EQ(camera->transform()->position(), at);
}

// Shooting mode in the air: the hero camera aims, the flight goes on and no longer ends on a
// touch; leaving it gives the fly camera and the climb buttons back.
TEST_F(JetpackFlight, ShootingModeInFlightTakesTheHeroCameraUntilItIsLeft) {
  GameObject* pistol = Child("Pistol", hero, false);
  for (const char* part : {"Shells", "Muzzle"})
    Child(part, pistol)->AddComponent<ParticleSystem>()->playOnAwake = false;
  pistol->AddComponent<WeaponStats>();
  player->weaponsList.push_back(pistol->transform());
  TakeOffByScreen();
  player->ShowShootingMode();
  EXPECT_TRUE(heroCamera->enabled());
  EXPECT_FALSE(flyCamera->enabled());
  EXPECT_FALSE(player->isManFLy);
  EXPECT_FALSE(player->btnFlyup->activeSelf());

  GameObject* wall = Create("Wall");
  // The near face is 3.5 metres ahead, well within the 10 metres that a second of full stick
  // covers in a screen flight, so he is held against it while still flying.
  wall->transform()->SetPosition({0, 10, 4});
  wall->AddComponent<BoxCollider>()->SetSize({20, 20, 1});
  Stick(0, 1);
  Seconds(1);
  Stick(0, 0);
  EXPECT_TRUE(Flying());

  // The same call leaves shooting mode when it is already on.
  player->ShowShootingMode();
  EXPECT_TRUE(flyCamera->enabled());
  EXPECT_FALSE(heroCamera->enabled());
  EXPECT_TRUE(player->isManFLy);
  EXPECT_TRUE(player->btnFlyup->activeSelf());
}

}  // namespace
}  // namespace gc::test
