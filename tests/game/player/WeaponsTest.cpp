/*
 * Checks how the hero's weapons are switched, fired, heard and aimed. The fixture arms an inactive
 * hero and then starts him; targets set up in front of the camera record the hits they take while
 * a test holds the fire button and lets time pass. The owned weapons are listed in weaonHolder
 * before shooting mode is entered, and SwitchWeapon then steps through them. The second fixture
 * adds a body and a following camera, to check that the view moves aside far enough for the hero
 * not to block his own aim.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/ParticleSystem.h"
#include "game/combat/WeaponStats.h"
#include "tests/game/combat/Targets.h"
#include "tests/game/player/HeroFixture.h"

namespace gc::test {
namespace {

// A robot stand-in that notes the time of every hit.
struct TimedRobot : Script, RobotTarget {
  // Times in seconds, in the order the shots landed; the gaps between neighbours give the real
  // rate of fire.
  std::vector<float> hits;
  void ReduceEnemyHealth(float) override { hits.push_back(Time::time()); }
};

// The hero with the fourteen weapons of the game on his hand, each with its shells and muzzle
// particles and its stats, and a long shot sound so every shot of a test still sounds at its end.
class WeaponsTest : public HeroFixture {
 protected:
  // The hero stays inactive until his weapons, missile and spawn point are set, so that his start
  // finds them all in place.
  WeaponsTest() {
    MakeHero();
    // 80000 samples at 8000 a second last 10 s, longer than a test keeps firing.
    shot = AudioClip::FromFloat("shot", 1, 8000, std::vector<float>(80000, 0.0f));
    for (int n = 0; n < 14; ++n) {
      GameObject* weapon = Child("Weapon" + std::to_string(n), hero, false);
      // The order matters: Shells becomes child 0 and Muzzle child 1, and the stats test looks
      // them up by those indexes. With playOnAwake off, particles seen emitting come from firing.
      for (const char* part : {"Shells", "Muzzle"})
        Child(part, weapon)->AddComponent<ParticleSystem>()->playOnAwake = false;
      auto* stats = weapon->AddComponent<WeaponStats>();
      stats->bulletSFX = shot;
      stats->fireRate = 0.2f;
      stats->soundRate = 0.3f;
      player->weaponsList.push_back(weapon->transform());
    }
    // Added after the loop, so Shells and Muzzle keep indexes 0 and 1 on weapon 13 too.
    flash = Child("Flash", player->weaponsList[13]->gameObject(), false);
    player->weaponsList[13]->GetComponent<WeaponStats>()->bzookaFlesh = flash;
    player->missile = Create("Missile");
    player->missile->AddComponent<Rigidbody>()->SetUseGravity(false);
    player->missile->SetActive(false);
    player->missleSpawnPoint = Child("MissileSpawn", hero)->transform();
    hero->SetActive(true);
    // The fire and sound clocks start at 0: a first shot waits for one rate after that.
    Seconds(1.0);
  }

  GameObject* Weapon(int n) const { return player->weaponsList[size_t(n)]->gameObject(); }
  // Counts the one-shot sounds still playing, which equals the shots heard only as long as the
  // clip outlasts the test.
  int shotSounds() { return AudioSystem::Of(world()).server().oneShotCount(); }
  // Something on `layer` straight ahead of the camera, 10 m away.
  template <class T>
  T* Ahead(int layer) {
    GameObject* go = Create("Target");
    go->SetLayer(layer);
    go->transform()->SetPosition({0, 0, 10});
    go->AddComponent<BoxCollider>();
    return go->AddComponent<T>();
  }
  void EnterShootingMode() {
    player->ShowShootingMode();
    Frames(1);
  }
  // Runs no frame, so firing begins with the next Frames or Seconds call. ReleaseFire does run
  // one, so its effects can be checked straight after it.
  static void HoldFire() { VirtualInput::SetButtonDown("FireBullet"); }
  void ReleaseFire() {
    VirtualInput::SetButtonUp("FireBullet");
    Frames(1);
  }
  // Takes two frames, one with the button down and one with it up, so that a following Tap counts
  // as a new press.
  void Tap(const char* button) {
    Press(button);
    Frames(1);
    VirtualInput::SetButtonUp(button);
    Frames(1);
  }

  ClipPtr shot;
  GameObject* flash = nullptr;
};

TEST_F(WeaponsTest, SwitchingWalksTheOwnedListAndWrapsToWeaponZero) {
  // Weapon numbers, not positions. From weapon 0 the four taps give 3, 13, back to 0, then 3
  // again.
  DataHolderScript::Instance()->weaonHolder = {0, 3, 13};
  EnterShootingMode();
  EXPECT_TRUE(Weapon(0)->activeSelf());
  const int expected[] = {3, 13, 0, 3};
  for (int n : expected) {
    Tap("SwitchWeapon");
    EXPECT_EQ(player->weaponCounter, n);
    for (int w = 0; w < 14; ++w) EXPECT_EQ(Weapon(w)->activeSelf(), w == n) << "weapon " << w << " after " << n;
  }
  // temp is the position in the owned list while weaponCounter is the weapon's number: weapon 3
  // stands at index 1.
  EXPECT_EQ(player->temp, 1);
}

TEST_F(WeaponsTest, AWeaponBringsItsStatsAndTheBazookaOnlyItsRate) {
  auto* pistol = Weapon(3)->GetComponent<WeaponStats>();
  pistol->fireRate = 0.5f;
  pistol->soundRate = 0.7f;
  Weapon(13)->GetComponent<WeaponStats>()->fireRate = 1.5f;
  // A value that must not turn up: after the bazooka is taken, soundRate is still the 0.7 brought
  // by weapon 3.
  Weapon(13)->GetComponent<WeaponStats>()->soundRate = 9.0f;
  player->weaponCounter = 3;
  player->ActivateWeapon(true);
  EXPECT_FLOAT_EQ(player->fireRate, 0.5f);
  EXPECT_FLOAT_EQ(player->soundRate, 0.7f);
  EXPECT_EQ(player->bulletsClip, shot);
  EXPECT_EQ(player->bulletShellsParticle.get(), Weapon(3)->transform()->GetChild(0)->GetComponent<ParticleSystem>());
  EXPECT_EQ(player->muzzleParticle.get(), Weapon(3)->transform()->GetChild(1)->GetComponent<ParticleSystem>());
  player->weaponCounter = 13;
  player->bazookaWeapon(true);
  EXPECT_FLOAT_EQ(player->fireRate, 1.5f);
  EXPECT_FLOAT_EQ(player->soundRate, 0.7f);
  EXPECT_FALSE(Weapon(3)->activeSelf());
  // Puts away the weapon that weaponCounter names, here 13.
  player->ActivateWeapon(false);
  EXPECT_FALSE(Weapon(13)->activeSelf());
}

TEST_F(WeaponsTest, HeldFireShootsTwoRatesApartAndSoundsTwoSoundRatesApart) {
  auto* robot = Ahead<TimedRobot>(16);
  EnterShootingMode();
  HoldFire();
  Seconds(2.0);
  ReleaseFire();
  // Four hits give at least three gaps; with fewer than two the loop would check nothing and still
  // pass.
  ASSERT_GE(robot->hits.size(), 4u);
  for (size_t i = 1; i < robot->hits.size(); ++i) {
    float gap = robot->hits[i] - robot->hits[i - 1];
    // A fireRate of 0.2 means 0.4 s between shots. A shot can only fall on a frame, so a gap may
    // run one sixtieth of a second over, to about 0.417 s; the 1e-4 absorbs float rounding.
    EXPECT_GE(gap, 0.4f - 1e-4f);
    EXPECT_LE(gap, 0.4f + 1.0f / 60.0f + 1e-4f);
  }
  // 2 s of sound at one every 0.6 s (and a frame): the first at once, then three more.
  EXPECT_EQ(shotSounds(), 4);
  EXPECT_FALSE(animator()->GetBool("Fire"));
  EXPECT_FALSE(player->firing);
}

TEST_F(WeaponsTest, WithShootingOffHeldFireIsReleasedAndEverythingStops) {
  EnterShootingMode();
  HoldFire();
  Frames(2);
  EXPECT_TRUE(animator()->GetBool("Fire"));
  EXPECT_TRUE(player->muzzleParticle->isEmitting());
  // The button is still held here and the test never lets it go: the controller has to release it
  // by itself.
  player->enableShooting = false;
  Frames(1);
  EXPECT_FALSE(animator()->GetBool("Fire"));
  EXPECT_FALSE(animator()->GetBool("MiniGunFire"));
  EXPECT_FALSE(player->firing);
  EXPECT_FALSE(player->muzzleParticle->isEmitting());
  EXPECT_FALSE(player->bulletShellsParticle->isEmitting());
  Frames(1);  // the release shows from the next frame, as a finger's would
  EXPECT_FALSE(VirtualInput::GetButton("FireBullet"));
}

TEST_F(WeaponsTest, TheMinigunSpinsUntilItsButtonCallsStopGatling) {
  DataHolderScript::Instance()->weaonHolder = {0, 12};
  EnterShootingMode();
  Tap("SwitchWeapon");
  ASSERT_EQ(player->weaponCounter, 12);
  HoldFire();
  // Weapon 12 drives MiniGunFire in place of the Fire flag that the other weapon tests look at.
  Frames(3);
  EXPECT_TRUE(animator()->GetBool("MiniGunFire"));
  EXPECT_FALSE(animator()->GetBool("Fire"));
  ReleaseFire();
  Frames(3);
  EXPECT_TRUE(animator()->GetBool("MiniGunFire"));  // the release alone leaves it spinning
  // Takes effect within the call; no frame runs before the checks.
  player->StopGatling();
  EXPECT_FALSE(animator()->GetBool("MiniGunFire"));
  EXPECT_FALSE(player->muzzleParticle->isEmitting());
}

TEST_F(WeaponsTest, ABazookaShotHitsACivilianFor500AndEachFlashRemovesItsOwnMissile) {
  auto* civilian = Ahead<CivilianStandIn>(19);
  DataHolderScript::Instance()->weaonHolder = {0, 13};
  EnterShootingMode();
  Tap("SwitchWeapon");
  ASSERT_EQ(player->weaponCounter, 13);
  // Set after the switch, because taking the weapon in hand copies the 0.2 from its stats into
  // fireRate.
  player->fireRate = 0.3f;  // shots 0.6 s apart, each missile kept 1.3 s
  HoldFire();
  Seconds(0.32);
  // Comparing the whole list checks both the damage and that a single shot has landed so far.
  ASSERT_EQ(civilian->taken, std::vector<float>{500.0f});
  // spawnedMissile moves on to the newest missile, so the first is kept in a Ref of its own, which
  // turns empty once its object is destroyed.
  Ref<GameObject> first = player->spawnedMissile;
  ASSERT_TRUE(first);
  EXPECT_TRUE(flash->activeSelf());
  // About 0.94 s of fire in all: enough for a second shot 0.6 s after the first, too short for a
  // third at 1.2 s.
  Seconds(0.62);
  ReleaseFire();
  Ref<GameObject> second = player->spawnedMissile;
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(civilian->taken.size(), 2u);
  Seconds(0.8);  // 1.6 s after the first missile was made its time is up; the newer one flies on
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  // The second missile was made 0.6 s after the first, so its time runs out that much later.
  Seconds(0.6);
  EXPECT_FALSE(second);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(WeaponsTest, GunHitsOnSurfacesLeaveTheirImpactEffect) {
  GameObject* dust = Create("Dust");
  player->ps_Dirt = dust->AddComponent<ParticleSystem>();
  // The original stays inactive, so the count below, which asks for active objects, sees just the
  // copies left by hits.
  dust->SetActive(false);
  Ahead<CivilianStandIn>(12)->gameObject()->SetName("Ground");
  EnterShootingMode();
  HoldFire();
  // With the frame in ReleaseFire this makes two frames of fire at most, far less than the 0.4 s
  // between shots, so exactly one impact is expected.
  Frames(1);
  ReleaseFire();
  auto copies = FindObjectsOfType<ParticleSystem>();
  int impacts = 0;
  // Copies are recognised by a name that starts with Dust, so whatever is appended to it does not
  // matter.
  for (ParticleSystem* p : copies)
    impacts += p->gameObject()->name().rfind("Dust", 0) == 0 && p->gameObject()->activeSelf();
  EXPECT_EQ(impacts, 1);
}

TEST_F(WeaponsTest, WithNoWeaponInHandFireMakesNoSound) {
  player->ShowShootingMode();
  // Comes after ShowShootingMode, which puts a weapon in his hand. At one sound every 0.6 s, the
  // second of held fire below would otherwise be heard.
  player->ActivateWeapon(false);
  HoldFire();
  Seconds(1.0);
  ReleaseFire();
  EXPECT_EQ(shotSounds(), 0);
  EXPECT_FALSE(player->muzzleParticle->isEmitting());
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

// The hero with his body's capsule and the follow camera behind him, a robot 12 m ahead.
class ShoulderAimTest : public WeaponsTest {
 protected:
  ShoulderAimTest() {
    // Gives the middle-of-screen ray something of the hero to hit; without it he could never be
    // found blocking the view.
    auto* body = hero->AddComponent<CapsuleCollider>();
    body->SetHeight(1.8f);
    body->SetRadius(0.3f);
    body->SetCenter({0, 0.9f, 0});
    player->playerCam->target = hero->transform();
    robot = Ahead<TimedRobot>(16);
    // Moves the robot from the 10 m that Ahead gives it. Centred at 0.9 with a height of 1.8, its
    // box stands on the same level as the hero's feet.
    robot->transform()->SetPosition({0, 0.9f, 12});
    robot->GetComponent<BoxCollider>()->SetSize({0.8f, 1.8f, 0.8f});
    Frames(2);
  }
  // What the middle of the screen shows first, the hero included.
  GameObject* AtScreenMiddle() const {
    Transform* eye = player->playerCam->transform();
    // Relies on the nearest hit being first in the list. Null means that the ray met nothing.
    auto hits = Physics::RaycastAll(eye->position(), eye->forward());
    return hits.empty() ? nullptr : hits.front().collider->gameObject();
  }
  // In the hero's own space, so x is the distance to his right whichever way he faces.
  Vector3 CameraFromHero() const {
    return hero->transform()->InverseTransformPoint(player->playerCam->transform()->position());
  }

  TimedRobot* robot = nullptr;
};

TEST_F(ShoulderAimTest, ShootingModeEasesOverTheShoulderSoTheMiddleShowsTheRobotNotTheHero) {
  ASSERT_EQ(AtScreenMiddle(), hero) << "behind him on foot the hero stands in the middle of the screen";
  Tap("ShowShootingMode");
  ASSERT_TRUE(player->shootModeStatus);
  // Read after the two frames of Tap, early in the move, so it must lie strictly between 0 and 1;
  // half a second later the blend has to be complete.
  float halfway = player->playerCam->aimBlend();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f) << "the view eases in, it does not jump";
  Seconds(0.5);
  EXPECT_FLOAT_EQ(player->playerCam->aimBlend(), 1.0f);
  EXPECT_GT(CameraFromHero().x, 0.5f) << "over his right shoulder";
  EXPECT_EQ(AtScreenMiddle(), robot->gameObject());

  // A clear view is not enough: the shots have to reach the robot from the shifted camera too. One
  // second leaves room for more than one shot at 0.4 s apart.
  HoldFire();
  Seconds(1.0);
  ReleaseFire();
  EXPECT_FALSE(robot->hits.empty());

  // Leaving the mode must undo the shift completely, with the blend at 0 and the camera within
  // 0.05 of the hero's middle line.
  Tap("ShowShootingMode");
  ASSERT_FALSE(player->shootModeStatus);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(player->playerCam->aimBlend(), 0.0f);
  EXPECT_NEAR(CameraFromHero().x, 0.0f, 0.05f) << "back behind him";
}

}  // namespace
}  // namespace gc::test
