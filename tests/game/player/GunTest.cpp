/*
 * Fires a turret gun through the static Gun::isFire flag and counts what it spawns. The first
 * tests use a bare turret and a fire button whose press and release set the flag; the last takes
 * the armed jeep's template and sets the flag by hand. A shot is made as frames pass, so the tests
 * run time after each change before they count.
 */
#include "game/player/Gun.h"

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/ui/PointerEvents.h"
#include "game/combat/BulletScript.h"
#include "game/player/ButtonUpDownScript.h"
#include "game/player/FireChecker.h"
#include "tests/game/player/HeroFixture.h"

namespace gc::test {
namespace {

class GunTest : public HeroFixture {
 protected:
  GunTest() {
    GameObject* turret = Create("Turret");
    gun = turret->AddComponent<Gun>();
    // One shot a second keeps the expected counts easy to work out from the seconds run.
    gun->fireGunRate = 1.0f;
    gun->bullet = Create("Bullet");
    gun->bullet->SetActive(false);
    gun->BulletsParent = Create("Bullets");
    gun->muzzzleFlash = Create("Flash", turret->transform());
    gun->muzzzleFlash->SetActive(false);
    gun->InstantiatePoint = Create("Muzzle", turret->transform())->transform();
    fireButton = CreateWith<ButtonUpDownScript>("CarFire");
    Frames(1);
  }
  // Fired bullets are parented under BulletsParent, so its child count is the number of shots as
  // long as none has been removed.
  int bullets() const { return gun->BulletsParent->transform()->childCount(); }

  Gun* gun = nullptr;
  ButtonUpDownScript* fireButton = nullptr;
  ui::PointerEventData pointer;
};

TEST_F(GunTest, FiresOncePerRateWhileTheFireButtonIsHeld) {
  // Longer than the firing interval with nothing held: no shot may come from waiting alone, and
  // the press then fires in the next frame.
  Seconds(1.5);
  EXPECT_EQ(bullets(), 0);
  fireButton->OnPointerDown(pointer);
  ASSERT_TRUE(Gun::isFire);
  Frames(1);
  EXPECT_EQ(bullets(), 1);
  EXPECT_TRUE(gun->muzzzleFlash->activeSelf());
  Seconds(0.6);
  EXPECT_FALSE(gun->muzzzleFlash->activeSelf());
  // One frame, 0.6 and 1.5 seconds make about 2.1 seconds since the press, enough for the shots at
  // 0, 1 and 2 seconds but not for a fourth.
  Seconds(1.5);
  EXPECT_EQ(bullets(), 3);  // at the press, one second later and two seconds later
  fireButton->OnPointerUp(pointer);
  EXPECT_FALSE(Gun::isFire);
  Seconds(2.0);
  EXPECT_EQ(bullets(), 3);
}

TEST_F(GunTest, HidingTheFireButtonWhileHeldStopsTheFire) {
  CreateWith<ButtonUpDownScript>("OtherFire")->gameObject()->SetActive(false);
  EXPECT_FALSE(Gun::isFire);
  fireButton->OnPointerDown(pointer);
  Frames(1);
  ASSERT_EQ(bullets(), 1);
  // The buttons share one static flag, so a button being hidden may clear it only if it is the one
  // held down.
  CreateWith<ButtonUpDownScript>("BikeFire")->gameObject()->SetActive(false);
  EXPECT_TRUE(Gun::isFire) << "a button that was not held leaves the fire alone";
  fireButton->gameObject()->SetActive(false);
  EXPECT_FALSE(Gun::isFire);
  Seconds(2.0);
  EXPECT_EQ(bullets(), 1);
}

TEST_F(GunTest, ADisabledGunHoldsItsFire) {
  gun->SetEnabled(false);
  fireButton->OnPointerDown(pointer);
  Seconds(2.0);
  EXPECT_EQ(bullets(), 0);
  fireButton->OnPointerUp(pointer);
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

using ArmedJeepTest = HeroFixture;

TEST_F(ArmedJeepTest, ItsTurretFiresBulletsThatPassThroughTheJeep) {
  GameObject* jeep = Instantiate(Templates::Get("@templates/ArmedJeep"), {0, 1, 0}, Quaternion::identity());
  ASSERT_NE(jeep->GetComponent<FireChecker>(), nullptr);
  Gun* gun = jeep->GetComponentInChildren<Gun>(true);
  ASSERT_NE(gun, nullptr);
  EXPECT_FALSE(gun->enabled());  // parked, it holds its fire until the hero gets in
  gun->SetEnabled(true);
  Frames(1);
  // Stands in for a held fire button, as this test makes none.
  Gun::isFire = true;
  Frames(2);
  Gun::isFire = false;
  ASSERT_TRUE(gun->BulletPrefab);
  auto* bullet = gun->BulletPrefab->GetComponent<BulletScript>();
  ASSERT_NE(bullet, nullptr);
  // The shooter is the jeep's root object, the one instantiated above, whichever of its parts
  // carries the gun.
  EXPECT_EQ(bullet->shooter.get(), jeep);
  EXPECT_TRUE(gun->muzzzleFlash->activeSelf());
}

}  // namespace
}  // namespace gc::test
