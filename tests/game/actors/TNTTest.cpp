#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/actors/TNT.h"
#include "game/session/GameLayers.h"
#include "tests/game/actors/ActorsFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

// The charge's report after a missile's hit is one line saying just this.
int Reports(const LogCapture& logs) {
  int n = 0;
  for (const LogCapture::Line& line : logs.lines()) n += line.message == "here" ? 1 : 0;
  return n;
}

bool Black(GameObject* go) { return go->GetComponent<MeshRenderer>()->material()->color == Color::black(); }

// A charge at (10, 0, 10) turned 45 degrees, with two loose pieces, beside a parked enemy
// vehicle and its soldier, and the hero standing free (floating, so only a blast moves him) 20 m
// away.
class TNTTest : public ActorsFixture {
 protected:
  TNTTest() {
    hero->SetLayer(GameLayer::kHero);
    Seconds(0.05);  // the layer settles before he is moved
    PlaceHero({30, 0, 10});
    heroBody()->SetIsKinematic(false);
    heroBody()->SetUseGravity(false);
    hero->AddComponent<MeshRenderer>();

    blast = Create("Blast");
    GameObject* go = Create("Charge");
    go->SetActive(false);
    go->SetTag(kFleshTag);
    go->transform()->SetPosition({10, 0, 10});
    go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    box = go->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    go->AddComponent<MeshRenderer>();
    for (float x : {-0.3f, 0.3f}) pieces.push_back(Loose("Piece", {x, 0.5f, 0}, go->transform()));
    humVee = Loose("HumVee", {13, 1, 10});
    humVee->GetComponent<Rigidbody>()->SetMass(2000.0f);
    soldier = Create("Soldier");
    soldier->transform()->SetPosition({10, 0, 13});
    soldier->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>("soldier"));
    soldier->AddComponent<MeshRenderer>();

    charge = go->AddComponent<TNT>();
    charge->blast = blast;
    charge->humVee = humVee;
    charge->enemySoldier = soldier;
    charge->maxRange = 25.0f;  // a squared distance: 5 m
    charge->powerOfExplosion = 3000.0f;
    charge->explotionRadius = 6.0f;
    charge->forceUpLiftValue = 1.0f;
    go->SetActive(true);
  }
  // A kinematic box with a look of its own, at rest until a blast frees it.
  GameObject* Loose(const char* name, Vector3 at, Transform* parent = nullptr) {
    GameObject* go = Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<MeshRenderer>();
    return go;
  }
  Rigidbody* heroBody() const { return hero->GetComponent<Rigidbody>(); }
  int Blasts() const {
    int n = 0;
    World::current().ForEachLiveObject([&](GameObject* go) { n += go->name() == "Blast" ? 1 : 0; });
    return n - 1;
  }
  GameObject* BlastCopy() const {
    GameObject* found = nullptr;
    World::current().ForEachLiveObject([&](GameObject* go) {
      if (go->name() == "Blast" && go != blast) found = go;
    });
    return found;
  }
  bool SoldierDies() const { return soldier->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("die"); }
  // The vehicle, the soldier and the pieces all caught it.
  void ExpectNeighboursWrecked() {
    EXPECT_FALSE(humVee->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_GT(humVee->GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f);
    EXPECT_TRUE(Black(humVee));
    EXPECT_TRUE(SoldierDies());
    EXPECT_TRUE(Black(soldier));
    for (GameObject* piece : pieces) {
      EXPECT_FALSE(piece->GetComponent<Rigidbody>()->isKinematic());
      EXPECT_GT(piece->GetComponent<Rigidbody>()->velocity().magnitude(), 1.0f);
      EXPECT_TRUE(Black(piece));
    }
  }

  TNT* charge = nullptr;
  BoxCollider* box = nullptr;
  GameObject* blast = nullptr;
  GameObject* humVee = nullptr;
  GameObject* soldier = nullptr;
  std::vector<GameObject*> pieces;
};

// Armed (its collider off), the charge waits until the hero is within range, then blows up
// under him: he is thrown as a heavy body and blackened, and so are the vehicle, the soldier and
// its pieces; the blast goes after 2 s and the charge after 4 s.
TEST_F(TNTTest, AnArmedTrapBlowsUpWhenTheHeroComesNear) {
  box->SetEnabled(false);
  charge->target = hero->transform();
  Seconds(1.0);
  EXPECT_FALSE(charge->isInRange);
  EXPECT_FALSE(charge->dead);
  PlaceHero({13.5f, 0, 10});  // 3.5 m away
  Frames(3);
  EXPECT_TRUE(charge->isInRange);
  ASSERT_TRUE(charge->dead);
  EXPECT_FLOAT_EQ(heroBody()->mass(), TNT::kVictimMass);
  EXPECT_GT(heroBody()->velocity().magnitude(), 2.0f);
  EXPECT_TRUE(Black(hero));
  ExpectNeighboursWrecked();
  ASSERT_EQ(Blasts(), 1);
  EXPECT_TRUE(Quaternion::Angle(BlastCopy()->transform()->rotation(), hero->transform()->rotation()) < 1.0f);

  Ref<GameObject> chargeRef = charge->gameObject();
  Seconds(TNT::kChargeSeconds - 0.2);
  EXPECT_EQ(Blasts(), 0);
  EXPECT_TRUE(chargeRef);
  Seconds(0.3);
  EXPECT_FALSE(chargeRef);
}

// A charge whose collider is on is not armed, and one without a target does nothing by itself,
// however near the hero comes.
TEST_F(TNTTest, AnUnarmedOrUntargetedChargeDoesNothing) {
  PlaceHero({10.5f, 0, 10});
  charge->target = hero->transform();
  Seconds(1.0);
  EXPECT_TRUE(charge->isInRange);
  EXPECT_FALSE(charge->dead);
  charge->target = nullptr;
  box->SetEnabled(false);
  Seconds(1.0);
  EXPECT_FALSE(charge->dead);
  EXPECT_EQ(Blasts(), 0);
}

// Set off by a missile with no hero to aim at, the charge blasts from its own place and turn:
// the blast stands there turned as the charge, the pieces fly from it marked "Done", the vehicle
// and soldier are wrecked, the report comes after 3 s and the charge goes after 4 s.
TEST_F(TNTTest, DisabledWithoutATargetItBlastsFromItself) {
  LogCapture logs;
  charge->DisableTNT();
  Frames(2);
  ASSERT_TRUE(charge->dead);
  EXPECT_FALSE(box->enabled());
  ASSERT_EQ(Blasts(), 1);
  EXPECT_LT(Vector3::Distance(BlastCopy()->transform()->position(), {10, 0, 10}), 1e-3f);
  EXPECT_LT(Quaternion::Angle(BlastCopy()->transform()->rotation(), Quaternion::Euler(0, 45, 0)), 1.0f);
  ExpectNeighboursWrecked();
  for (GameObject* piece : pieces) EXPECT_TRUE(piece->CompareTag("Done"));
  EXPECT_FLOAT_EQ(heroBody()->mass(), 1.0f);  // the hero far away is left alone

  Ref<GameObject> chargeRef = charge->gameObject();
  charge->DisableTNT();  // a second missile finds it spent
  Seconds(TNT::kReportSeconds - 0.1);
  EXPECT_EQ(Reports(logs), 0);
  Seconds(0.2);
  EXPECT_EQ(Reports(logs), 1);
  EXPECT_TRUE(chargeRef);
  Seconds(TNT::kChargeSeconds - TNT::kReportSeconds);
  EXPECT_FALSE(chargeRef);
}

}  // namespace
}  // namespace gc::test
