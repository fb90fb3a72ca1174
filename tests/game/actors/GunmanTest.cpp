#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/actors/EnemyFireGrounded1.h"
#include "game/actors/GunmanActions.h"
#include "game/combat/DamageTable.h"
#include "tests/game/actors/ActorsFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

TEST(GunmanActionsTest, DrawsOnlyValuesHeHasAndNothingWhenNoneIsUsable) {
  struct Case {
    int animLength;
    GunmanActions actions;
    std::set<int> drawn;  // every value that may come up; empty: nothing is drawn
  } cases[] = {
      {4, {true, true, true}, {0, 1, 2, 3}}, {3, {false, true, false}, {1}},
      {5, {true, false, false}, {0, 3, 4}},  {2, {false, false, true}, {}},  // walk is 2, out of range
      {1, {false, true, false}, {}},  // only 0 can come up and he has no reload: used to draw for ever
      {0, {true, true, true}, {}},    // no range at all
      {6, {false, false, false}, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      std::optional<int> value = c.actions.Draw(c.animLength);
      if (!value) continue;
      seen.insert(*value);
    }
    EXPECT_EQ(seen, c.drawn) << "animLength " << c.animLength << " reload " << c.actions.reLoad << " hide "
                             << c.actions.hide << " walk " << c.actions.walk;
  }
}

// A gunman at the origin facing +z with the game's gunman graph, 100 health, his gun (first
// child) holding the muzzle 0.9 m ahead at chest height; he hurts 1 a hit, so hits can be counted.
class GunmanTest : public ActorsFixture {
 protected:
  EnemyFireGrounded1* MakeGunman(float maxRange = 900.0f) {
    gunman = Create("Gunman");
    gunman->SetActive(false);
    gunman->SetTag("Flesh");
    gunman->SetLayer(16);
    gunman->AddComponent<Rigidbody>()->SetIsKinematic(true);
    gunman->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    gunman->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>("gunman"));
    gunman->AddComponent<AudioSource>();
    GameObject* gun = Child("Gun", gunman);
    fire = gunman->AddComponent<EnemyFireGrounded1>();
    fire->bulletSpawnLocation = Child("Muzzle", gun)->transform();
    fire->bulletSpawnLocation->SetLocalPosition({0, 1.35f, 0.9f});
    fire->detectionPt = Child("Eyes", gunman)->transform();
    fire->detectionPt->SetLocalPosition({0, 1.0f, 0.5f});
    fire->target = player->targetHitPoint;
    fire->maxRange = maxRange;
    fire->damageValue = 1;
    fire->fireRate = 0.5f;
    fire->Slider = Child("Bar", gunman)->AddComponent<ui::Slider>();
    fire->Slider->SetMaxValue(100.0f);
    return fire;
  }
  void Start() {
    gunman->SetActive(true);
    Frames(1);
  }
  Animator* anim() const { return gunman->GetComponent<Animator>(); }
  float Hits() const { return 100.0f - game->playerHealth; }
  GameObject* Wall(Vector3 at, int layer = 0, const char* tag = "Untagged") {
    GameObject* wall = Create("Wall");
    wall->SetLayer(layer);
    wall->SetTag(tag);
    wall->transform()->SetPosition(at);
    wall->AddComponent<BoxCollider>()->SetSize({6.0f, 4.0f, 0.4f});
    return wall;
  }

  GameObject* gunman = nullptr;
  EnemyFireGrounded1* fire = nullptr;
};

TEST_F(GunmanTest, RangeIsTheSquaredDistance) {
  MakeGunman(100.0f);
  PlaceHero({0, -1.2f, 9.9f});  // his aim point level with the gunman's feet
  Start();
  EXPECT_TRUE(fire->isInRange);
  EXPECT_TRUE(fire->startFire);
  PlaceHero({0, -1.2f, 10.1f});
  Frames(1);
  EXPECT_FALSE(fire->isInRange);
  EXPECT_FALSE(fire->startFire);
  EXPECT_FALSE(anim()->GetBool("Shoot"));
  EXPECT_TRUE(fire->triggerAnime);  // the cycle starts again when he comes back
}

TEST_F(GunmanTest, HitsTheHeroAtMostOncePerTwoFireRates) {
  MakeGunman();
  PlaceHero({0, 0, 12});
  Start();
  Seconds(5.0);
  EXPECT_GE(Hits(), 4.0f);
  EXPECT_LE(Hits(), 6.0f);  // 0.5 s fire rate: once a second, not twice
}

TEST_F(GunmanTest, TheShotPassesLayerNineAndStopsAtAnythingElse) {
  struct Case {
    int layer;
    bool hurts;
  } cases[] = {{9, true}, {0, false}, {15, false}};
  for (const Case& c : cases) {
    MakeGunman();
    PlaceHero({0, 0, 12});
    GameObject* wall = Wall({0, 1, 6}, c.layer);
    float before = Hits();
    Start();
    Seconds(2.0);
    EXPECT_EQ(Hits() > before, c.hurts) << "wall on layer " << c.layer;
    Object::Destroy(gunman);
    Object::Destroy(wall);
    Frames(1);
  }
}

TEST_F(GunmanTest, HidesForTwoAndAHalfSecondsThenFiresAgain) {
  MakeGunman();
  fire->hide = true;
  fire->animLength = 2;  // 0 (no reload) is drawn again: always the hide
  PlaceHero({0, 0, 12});
  Start();
  EXPECT_TRUE(anim()->GetBool("Shoot"));
  Seconds(2.1);  // hideTime
  EXPECT_TRUE(anim()->GetBool("Hide"));
  EXPECT_FALSE(fire->startFire);
  EXPECT_EQ(anim()->GetCurrentAnimatorStateInfo(0).IsName("Hide") || anim()->IsInTransition(0), true);
  float during = Hits();
  Seconds(2.3);
  EXPECT_EQ(Hits(), during);  // no shots from cover
  Seconds(0.3);
  EXPECT_FALSE(anim()->GetBool("Hide"));
  EXPECT_TRUE(anim()->GetBool("Shoot"));
  EXPECT_TRUE(fire->startFire);
  EXPECT_EQ(fire->randomAnim, 1);
}

TEST_F(GunmanTest, ReloadsForTwoSeconds) {
  MakeGunman();
  fire->reLoad = true;
  fire->animLength = 1;
  PlaceHero({0, 0, 12});
  Start();
  Seconds(2.1);
  EXPECT_TRUE(anim()->GetBool("Reload"));
  EXPECT_FALSE(anim()->GetBool("Shoot"));
  Seconds(2.0);
  EXPECT_FALSE(anim()->GetBool("Reload"));
  EXPECT_TRUE(anim()->GetBool("Shoot"));
}

TEST_F(GunmanTest, WalksForwardTowardWhatLiesAheadAndLooksRoundAtASeat) {
  MakeGunman();
  fire->walk = true;
  fire->animLength = 3;
  PlaceHero({0, 0, 25});
  Wall({0, 1, 15});
  Start();
  Seconds(2.1);  // walkTime
  ASSERT_TRUE(anim()->GetBool("Walk"));
  Seconds(1.8);
  float walked = gunman->transform()->position().z;
  EXPECT_GT(walked, 0.8f);  // the walk state carries him forward
  EXPECT_LT(walked, 2.0f);
  Seconds(0.3);
  EXPECT_TRUE(anim()->GetBool("Shoot"));

  Object::Destroy(gunman);
  Frames(1);
  MakeGunman();
  fire->walk = true;
  fire->animLength = 3;
  Wall({0, 1, 4}, 0, "Seat");
  Start();
  Seconds(2.1);
  EXPECT_TRUE(anim()->GetBool("Look"));
  EXPECT_FALSE(anim()->GetBool("Walk"));
  EXPECT_FALSE(fire->triggerAnime);
  Seconds(2.0);
  EXPECT_FALSE(anim()->GetBool("Look"));  // the look ended in a new burst
  EXPECT_TRUE(anim()->GetBool("Shoot"));
}

// Leaving range mid-action and coming back starts one new cycle; the old one's pending steps
// are dropped, so the next hide plays its full time.
TEST_F(GunmanTest, ComingBackIntoRangeMidActionRunsOneCycle) {
  MakeGunman(400.0f);  // 20 m
  fire->hide = true;
  fire->animLength = 2;
  PlaceHero({0, 0, 12});
  Start();
  Seconds(2.1);
  ASSERT_TRUE(anim()->GetBool("Hide"));
  PlaceHero({0, 0, 30});
  Frames(2);
  PlaceHero({0, 0, 12});
  Seconds(0.2);  // a new burst, its hide due 2 s on
  EXPECT_FALSE(anim()->GetBool("Hide"));
  Seconds(2.5);  // past the old hide's end, 0.6 s into the new one
  EXPECT_TRUE(anim()->GetBool("Hide"));
  EXPECT_FALSE(fire->startFire);
}

TEST_F(GunmanTest, WithNoUsableActionHeKeepsFiring) {
  MakeGunman();
  fire->hide = true;
  fire->animLength = 1;  // the case that used to hang
  PlaceHero({0, 0, 12});
  Start();
  Seconds(6.0);
  EXPECT_TRUE(fire->startFire);
  EXPECT_TRUE(anim()->GetBool("Shoot"));
  EXPECT_GE(Hits(), 5.0f);
}

TEST_F(GunmanTest, GameOverStopsTheFire) {
  MakeGunman();
  PlaceHero({0, 0, 12});
  Start();
  game->gameOver = true;
  Frames(1);
  float at = Hits();
  Seconds(3.0);
  EXPECT_FALSE(fire->startFire);
  EXPECT_EQ(Hits(), at);
}

TEST_F(GunmanTest, DiesOnceAsALimpBodyCountsOnceAndIsSwitchedOff) {
  GameObject* dummy = Create("Dummy");
  dummy->SetActive(false);
  MakeGunman();
  fire->ragdollDummy = dummy;
  PlaceHero({0, 0, 12});
  Start();
  ApplyShot(ShotKind::Gun, gunman, 60.0f);  // the hero's gun on the robot layer
  EXPECT_FLOAT_EQ(fire->Slider->value(), 40.0f);
  EXPECT_FALSE(fire->dead);
  fire->ReduceEnemy(60.0f);
  fire->ReduceEnemy(60.0f);
  EXPECT_TRUE(fire->dead);
  EXPECT_EQ(game->enemyCount, 1);
  EXPECT_FALSE(gunman->GetComponent<CapsuleCollider>()->enabled());
  EXPECT_FALSE(gunman->transform()->GetChild(0)->gameObject()->activeSelf());
  float at = Hits();
  Seconds(4.9);
  EXPECT_EQ(Hits(), at);
  EXPECT_TRUE(gunman->activeSelf());
  int bodies = 0;
  world().ForEachLiveObject([&](GameObject* go) { bodies += go->name().rfind("Dummy", 0) == 0 ? 1 : 0; });
  EXPECT_EQ(bodies, 2);  // the original and the one he left
  Seconds(1.2);
  EXPECT_FALSE(gunman->activeSelf());
  bodies = 0;
  world().ForEachLiveObject([&](GameObject* go) { bodies += go->name().rfind("Dummy", 0) == 0 ? 1 : 0; });
  EXPECT_EQ(bodies, 1);
}

// The scene's gunman: he finds the hero by himself, shoots him from 20 m, and falls as his body.
TEST_F(GunmanTest, TheTemplateGunmanShootsTheHeroAndFallsAsHisBody) {
  PlaceHero({0, 0, 20});
  GameObject* copy = Instantiate(Templates::Get("@templates/Gunman"), Vector3::zero(), Quaternion::identity());
  auto* gunmanFire = copy->GetComponent<EnemyFireGrounded1>();
  Seconds(3.0);
  EXPECT_GT(Hits(), 0.0f);
  ApplyShot(ShotKind::Bazooka, copy, 0.0f);
  EXPECT_TRUE(gunmanFire->dead);
  Frames(1);
  int bodies = 0;
  world().ForEachLiveObject([&](GameObject* go) { bodies += go->name().rfind("GunmanBody", 0) == 0 ? 1 : 0; });
  EXPECT_EQ(bodies, 1);
  EXPECT_FALSE(copy->transform()->Find("Gear")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gc::test
