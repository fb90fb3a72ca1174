/*
 * Drives the hero's controller through virtual buttons and axes and checks what comes out:
 * animator layers and states, melee colliders, aim angles, on-screen buttons and worn items. A
 * test starts a hero, sets input, lets frames or seconds pass, then reads the state back, because
 * input is acted on when a frame runs and not when it is set. A button stays down until
 * SetButtonUp, so a second press needs a release before it. Saved preferences must be in place
 * before the hero starts, since the outfit is chosen then.
 */
#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/components/CharacterModel.h"
#include "tests/game/player/HeroFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

using PlayerControllerTest = HeroFixture;

// Punch wins although Kick was pressed before it, so the choice does not follow the order of the
// Press calls. The losing presses are dropped and not queued, which the second frame checks.
TEST_F(PlayerControllerTest, OnlyTheFirstPressOfAFrameIsServed) {
  StartHero();
  Press("Kick");
  Press("Punch");
  Press("Jump");
  Frames(1);
  EXPECT_TRUE(player->punchCollider->activeSelf());
  EXPECT_FALSE(player->kickCollider->activeSelf());
  EXPECT_FALSE(GameControl::jump);
  // One frame after the press the layer is still blending, so the punch shows up as the next state
  // and not yet as the current one.
  EXPECT_TRUE(animator()->GetNextAnimatorStateInfo(PlayerController::kMeleeLayer).IsName("CrossPunch"));
  // The kick and the jump are gone with their frame.
  Frames(1);
  EXPECT_FALSE(player->kickCollider->activeSelf());
  EXPECT_FALSE(GameControl::jump);
}

TEST_F(PlayerControllerTest, JumpPressAsksTheDispatcherForAJump) {
  StartHero();
  Press("Jump");
  Frames(1);
  EXPECT_TRUE(GameControl::jump);
  EXPECT_TRUE(player->actionInProcess);
}

TEST_F(PlayerControllerTest, PunchWhilePunchingIsIgnored) {
  StartHero();
  Press("Punch");
  Frames(1);
  // Without this release the later Press would not count as a new one, and the test would pass
  // without trying anything.
  VirtualInput::SetButtonUp("Punch");
  Seconds(0.5);
  ASSERT_TRUE(animator()->GetCurrentAnimatorStateInfo(PlayerController::kMeleeLayer).IsName("CrossPunch"));
  // A punch that started over would fall back towards 0, so a later value above this one shows
  // that the same punch is still playing.
  float phase = animator()->GetCurrentAnimatorStateInfo(PlayerController::kMeleeLayer).normalizedTime;
  Press("Punch");
  Frames(1);
  auto info = animator()->GetCurrentAnimatorStateInfo(PlayerController::kMeleeLayer);
  EXPECT_TRUE(info.IsName("CrossPunch"));
  EXPECT_GT(info.normalizedTime, phase);
  // A restart by cross-fade would keep CrossPunch as the current state for a while, but would show
  // here as a transition.
  EXPECT_FALSE(animator()->IsInTransition(PlayerController::kMeleeLayer));
}

TEST_F(PlayerControllerTest, MeleeCollidersGoOffAfterTheirAttack) {
  struct Case {
    const char* button;
    // Seconds from the press until the collider goes off. It is sampled 0.1 s on either side, so
    // Punch is looked at about 1.9 s and 2.1 s after the press, Kick about 2.9 s and 3.1 s.
    double offAfter;
  };
  for (Case c : {Case{"Punch", 2.0}, Case{"Kick", 3.0}}) {
    SCOPED_TRACE(c.button);
    StartHero();
    GameObject* collider = std::string(c.button) == "Punch" ? player->punchCollider.get() : player->kickCollider.get();
    Press(c.button);
    Frames(1);
    VirtualInput::SetButtonUp(c.button);
    Seconds(c.offAfter - 0.1);
    EXPECT_TRUE(collider->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(player->punchCollider->activeSelf());
    EXPECT_FALSE(player->kickCollider->activeSelf());
    // The next case starts a hero of its own; the frame lets this one go first.
    Object::Destroy(hero);
    Frames(1);
  }
}

// The punch takes the shooting layer from weight 1 to 0 and a timed restore brings it back to 1,
// along with bodyEffect and a cleared actionInProcess. The wait of 1.05 s ends just after that
// restore.
TEST_F(PlayerControllerTest, PunchInShootingModeHidesTheShootingLayerForASecond) {
  StartHero();
  player->ShowShootingMode();
  ASSERT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 1.0f);
  Press("Punch");
  Frames(1);
  EXPECT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 0.0f);
  EXPECT_TRUE(player->actionInProcess);
  Seconds(1.05);
  EXPECT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 1.0f);
  EXPECT_FALSE(player->actionInProcess);
  EXPECT_TRUE(player->bodyEffect);
}

// Counterpart of the test above: 1.5 s is well past the one-second restore, yet actionInProcess is
// still set, because outside shooting mode nothing was scheduled to clear it.
TEST_F(PlayerControllerTest, PunchOnFootSchedulesNoRestore) {
  StartHero();
  Press("Punch");
  Frames(1);
  Seconds(1.5);
  EXPECT_TRUE(player->actionInProcess);
  EXPECT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 0.0f);
}

TEST_F(PlayerControllerTest, SwipeMovesTheAimOnlyWithinItsLimits) {
  StartHero();
  player->ShowShootingMode();
  // Midway between the limits 20 and 80, so there is room to move both ways.
  player->orbitY = 50.0f;
  // Swiping up lowers the aim, a little each frame.
  VirtualInput::SetAxis("Camera Y", 100.0f);
  Frames(1);
  EXPECT_LT(player->orbitY, 50.0f);
  // The aim angle ends up as the pitch of dummyUperRotation, in degrees.
  EXPECT_NEAR(player->dummyUperRotation->eulerAngles().x, player->orbitY, 1e-3f);
  struct Case {
    float swipe;
    float limit;
  };
  // A positive swipe lowers the angle to 20 and a negative one raises it to 80. The swipes are
  // huge so that a single frame would overshoot, and the range is asserted after each frame to
  // catch a limit applied one frame late.
  for (Case c : {Case{1e6f, 20.0f}, Case{-1e6f, 80.0f}}) {
    VirtualInput::SetAxis("Camera Y", c.swipe);
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      ASSERT_GE(player->orbitY, 20.0f);
      ASSERT_LE(player->orbitY, 80.0f);
    }
    EXPECT_FLOAT_EQ(player->orbitY, c.limit);
  }
}

TEST_F(PlayerControllerTest, SwipeIgnoredOutsideShootingMode) {
  StartHero();
  player->orbitY = 50.0f;
  VirtualInput::SetAxis("Camera Y", 1e6f);
  Frames(5);
  EXPECT_FLOAT_EQ(player->orbitY, 50.0f);
}

// Moving suspends the upper-body aim without leaving shooting mode: once the stick is back at 0, a
// single frame restores the layer and bodyEffect with no new call to ShowShootingMode.
TEST_F(PlayerControllerTest, MovingInShootingModeDropsTheUpperBodyAim) {
  StartHero();
  player->ShowShootingMode();
  VirtualInput::SetAxis("VerticalJoystick", 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 0.0f);
  EXPECT_FALSE(player->bodyEffect);
  VirtualInput::SetAxis("VerticalJoystick", 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 1.0f);
  EXPECT_TRUE(player->bodyEffect);
}

TEST_F(PlayerControllerTest, ShootingModeSwapsTheActionButtonsForTheShootingControls) {
  StartHero();
  Press("ShowShootingMode");
  Frames(1);
  EXPECT_TRUE(player->shootModeStatus);
  EXPECT_TRUE(player->shootingControls->activeSelf());
  EXPECT_FALSE(player->btnPunch->activeSelf());
  EXPECT_FALSE(player->btnFlyControl->activeSelf());
  EXPECT_TRUE(animator()->GetBool("ShootingMode"));
  // The same button toggles the mode, so it has to be let go for a frame before the second press
  // can switch it off.
  VirtualInput::SetButtonUp("ShowShootingMode");
  Frames(1);
  Press("ShowShootingMode");
  Frames(1);
  EXPECT_FALSE(player->shootModeStatus);
  EXPECT_FALSE(player->shootingControls->activeSelf());
  EXPECT_TRUE(player->btnPunch->activeSelf());
  EXPECT_TRUE(player->btnkick->activeSelf());
  EXPECT_TRUE(player->btnFlyControl->activeSelf());
  EXPECT_FLOAT_EQ(animator()->GetLayerWeight(PlayerController::kShootingLayer), 0.0f);
}

// AimUpperBody is called directly with no frame in between, so the angles set by hand are the ones
// it works from. With bodyEffect alone the rotation stays zero; firing has to be set as well.
TEST_F(PlayerControllerTest, UpperBodyFollowsTheCameraOnlyWhileAimingAndFiring) {
  StartHero();
  player->playerCam->transform()->SetEulerAngles({15.0f, 0.0f, 0.0f});
  player->dummyUperRotation->SetEulerAngles({30.0f, 40.0f, 0.0f});
  player->bodyEffect = true;
  player->firing = false;
  player->AimUpperBody();
  EXPECT_EQ(player->uperBodyRotation, Vector3::zero());
  player->firing = true;
  player->AimUpperBody();
  // Taken from rotation(), not eulerAngles(), so the expected y is that component and not the 40
  // degrees set above.
  float yaw = player->dummyUperRotation->rotation().y;
  EXPECT_NEAR(player->uperBodyRotation.y, yaw, 1e-5f);
  // The camera's pitch of 15 arrives negated in z; with rotateUpperBody set, it also goes into x
  // with its sign kept.
  EXPECT_NEAR(player->uperBodyRotation.z, -15.0f, 1e-3f);
  player->rotateUpperBody = true;
  player->AimUpperBody();
  EXPECT_NEAR(player->uperBodyRotation.x, 15.0f, 1e-3f);
  EXPECT_NEAR(player->uperBodyRotation.z, -15.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, WingZoneKeepsTheFlyButtonHidden) {
  StartHero();
  GameObject* zone = Create("WingZone");
  zone->SetTag("CubeForWingOn");
  auto* box = zone->AddComponent<BoxCollider>();
  player->OnTriggerEnter(box);
  // Switched on by hand to show that the hiding is repeated while he is in the zone, not done once
  // on entry. After the exit the same step leaves the button on.
  player->btnFlyControl->SetActive(true);
  Frames(1);
  EXPECT_FALSE(player->btnFlyControl->activeSelf());
  player->OnTriggerExit(box);
  player->btnFlyControl->SetActive(true);
  Frames(1);
  EXPECT_TRUE(player->btnFlyControl->activeSelf());
}

TEST_F(PlayerControllerTest, SavedHatAndMaskAreWornWhenTheyExist) {
  struct Case {
    const char* owned;      // a key set to 1 before the hero starts
    const char* selectKey;  // "SelectedHat" or "SelectedMask"
    // Counts from 1, with 0 for none: 2 shows the hat at index 1. Values outside 0 to 4 show
    // nothing and log a warning that names the key.
    int selected;
    int hatOn;   // index of the hat shown, or -1
    int maskOn;  // index of the mask shown, or -1
    bool warned;
  };
  const Case cases[] = {
      {"Hat2", "SelectedHat", 2, 1, -1, false},    {"Mask4", "SelectedMask", 1, -1, 0, false},
      {nullptr, "SelectedHat", 3, -1, -1, false},  // nothing owned: nothing worn
      {"Hat1", "SelectedHat", 0, -1, -1, false},   // owned but none chosen
      {"Hat1", "SelectedHat", 5, -1, -1, true},    // beyond the four hats
      {"Mask1", "SelectedMask", -2, -1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selectKey) + " = " + std::to_string(c.selected));
    // A fresh store keeps one case's keys out of the next. The slot gets a plain pointer, so the
    // fixture's prefs has to go on holding the store.
    prefs = PrefsStore::InMemory();
    PlayerPrefs::slot().Use(prefs.get());
    if (c.owned) PlayerPrefs::SetInt(c.owned, 1);
    PlayerPrefs::SetInt(c.selectKey, c.selected);
    // Must exist before StartHero, since the warning is logged while the hero starts.
    LogCapture logs;
    StartHero();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(player->hatsList[i]->activeSelf(), i == c.hatOn) << "hat " << i;
      EXPECT_EQ(player->masksList[i]->activeSelf(), i == c.maskOn) << "mask " << i;
    }
    EXPECT_EQ(logs.Contains(c.selectKey), c.warned);
    Object::Destroy(hero);
    Frames(1);
  }
}

TEST_F(PlayerControllerTest, TheSavedShirtIsWorn) {
  const Color red{0.8f, 0.2f, 0.2f, 1}, black{0.1f, 0.1f, 0.1f, 1}, white{0.9f, 0.9f, 0.9f, 1};
  struct Case {
    // Unlike the hats, this counts from 0: 2 picks white, the third shirt. An index outside the
    // list, such as 3 or -1, falls back to the first shirt, red, with a warning.
    int selected;
    Color worn;
    bool warned;
  } cases[] = {{2, white, false}, {0, red, false}, {3, red, true}, {-1, red, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("SelectedShirt = " + std::to_string(c.selected));
    prefs = PrefsStore::InMemory();
    PlayerPrefs::slot().Use(prefs.get());
    PlayerPrefs::SetInt("SelectedShirt", c.selected);
    LogCapture logs;
    // MakeHero leaves the hero inactive, so the model and the shirt list can be added before
    // SetActive starts him.
    MakeHero();
    auto* model = hero->AddComponent<CharacterModel>();
    // Green is not in the list, so a shirt that was never applied cannot pass for the right one.
    model->shirtColor = Color::green();
    player->shirtsList = {red, black, white};
    hero->SetActive(true);
    Frames(1);
    EXPECT_EQ(model->shirtColor, c.worn);
    EXPECT_EQ(logs.Contains("SelectedShirt"), c.warned);
    Object::Destroy(hero);
    Frames(1);
  }
}

}  // namespace
}  // namespace gc::test
