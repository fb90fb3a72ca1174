#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/ObjectClip.h"
#include "engine/core/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/actors/AirStrike.h"
#include "game/actors/MissileMover.h"
#include "game/session/GameLayers.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// The hero as a free body (floating, so only the blast moves him), and an air strike with the
// game's missile falling from 40 m, a marker that plays its animation, and a danger sphere that finds only the hero's
// layer.
class AirStrikeTest : public ActorsFixture {
 protected:
  AirStrikeTest() {
    // His layer first, and a step for it: a collider changing layer in the step its body is
    // moved would be placed at the old pose.
    hero->SetLayer(GameLayer::kHero);
    Seconds(0.05);
    PlaceHero({0, 0, 0});
    heroBody()->SetIsKinematic(false);
    heroBody()->SetUseGravity(false);
    hero->AddComponent<MeshRenderer>();

    GameObject* go = Create("AirStrike");
    go->SetActive(false);
    GameObject* marker = Create("Marker", go->transform());
    marker->AddComponent<Animation>()->clip = Assets::Load<ObjectClip>("strike_marker");
    marker->SetActive(false);
    GameObject* spawner = Create("Spawner", go->transform());
    spawner->transform()->SetLocalPosition({0, 40, 0});
    spawner->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // nose down
    blast = Create("Blast");
    strike = go->AddComponent<AirStrike>();
    strike->missile = Templates::Get("@templates/Missile");
    strike->missileSpawner = spawner->transform();
    strike->blast = blast;
    strike->maxRange = 12.0f;
    strike->mask = 1 << GameLayer::kHero;
    strike->powerOfExplosion = 4000.0f;
    strike->explotionRadius = 5.0f;
    strike->forceUpLiftValue = 1.0f;
  }
  Rigidbody* heroBody() const { return hero->GetComponent<Rigidbody>(); }
  GameObject* marker() const { return strike->transform()->GetChild(0)->gameObject(); }
  int Missiles() const { return int(FindObjectsOfType<MissileMover>().size()); }
  // Copies of the blast, not counting the template.
  int Blasts() const {
    int n = 0;
    World::current().ForEachLiveObject([&](GameObject* go) { n += go->name() == "Blast" ? 1 : 0; });
    return n - 1;
  }
  // Runs to `at` seconds after the strike was switched on.
  void RunTo(double at) { Seconds(at - (Time::time() - startedAt)); }
  void Start(bool withTarget = true) {
    if (withTarget) strike->setTarget(hero->transform());
    strike->gameObject()->SetActive(true);
    startedAt = Time::time();
  }

  AirStrike* strike = nullptr;
  GameObject* blast = nullptr;
  double startedAt = 0.0;
};

// Marked after 10 s on the ground within 10 m of the hero, the missile 3 s later, and half a
// second after it the hero inside the sphere is thrown, made heavy, blackened and blasted; then
// the strike is over although its object stays on.
TEST_F(AirStrikeTest, MarksDropsAndThrowsTheHeroInsideTheSphereOnce) {
  Start();
  RunTo(9.9);
  EXPECT_FALSE(marker()->activeSelf());
  RunTo(10.05);
  ASSERT_TRUE(marker()->activeSelf());
  EXPECT_TRUE(marker()->GetComponent<Animation>()->isPlaying());
  Vector3 spot = strike->transform()->position();
  Vector3 heroAt = hero->transform()->position();
  EXPECT_EQ(spot.y, 0.0f);
  EXPECT_LE(Vector3::Distance({spot.x, 0, spot.z}, {heroAt.x, 0, heroAt.z}), AirStrike::kMaxDistance);
  EXPECT_EQ(Missiles(), 0);

  RunTo(13.02);
  EXPECT_FALSE(marker()->activeSelf());
  EXPECT_EQ(Missiles(), 1);
  EXPECT_FALSE(strike->dead);

  RunTo(13.55);
  EXPECT_TRUE(strike->dead);
  EXPECT_TRUE(strike->hitPlayer);
  EXPECT_FLOAT_EQ(heroBody()->mass(), AirStrike::kVictimMass);
  EXPECT_GT(heroBody()->velocity().magnitude(), 3.0f);
  EXPECT_EQ(hero->GetComponent<MeshRenderer>()->material()->color, Color::black());
  EXPECT_FALSE(hero->GetComponent<AudioSource>()->enabled());
  EXPECT_EQ(Blasts(), 1);

  RunTo(40.0);
  EXPECT_EQ(Blasts(), 0);  // gone after its two seconds
  EXPECT_FALSE(marker()->activeSelf());
  EXPECT_EQ(Missiles(), 0);
}

// Switched on again after its hit, it marks and drops again, but the hero is not thrown twice.
TEST_F(AirStrikeTest, AfterAHitASecondActivationDropsButNeverThrowsAgain) {
  Start();
  RunTo(13.55);
  ASSERT_TRUE(strike->dead);
  strike->gameObject()->SetActive(false);
  Seconds(2.0);
  heroBody()->SetVelocity({});
  Start();
  RunTo(10.05);
  EXPECT_TRUE(marker()->activeSelf());
  RunTo(13.02);
  EXPECT_EQ(Missiles(), 1);
  RunTo(13.55);
  EXPECT_EQ(Blasts(), 0);
  EXPECT_LT(heroBody()->velocity().magnitude(), 1.0f);
}

// A hero who walked out of the sphere before the check is untouched, and the strike goes on
// marking every 5 s.
TEST_F(AirStrikeTest, AHeroOutsideTheSphereIsUntouchedAndTheStrikeGoesOn) {
  Start();
  RunTo(10.05);
  ASSERT_TRUE(marker()->activeSelf());
  PlaceHero(strike->transform()->position() + Vector3{30, 0, 0});
  RunTo(13.55);
  EXPECT_FALSE(strike->hitPlayer);
  EXPECT_FALSE(strike->dead);
  EXPECT_FLOAT_EQ(heroBody()->mass(), 1.0f);
  EXPECT_EQ(Blasts(), 0);
  RunTo(15.05);
  EXPECT_TRUE(marker()->activeSelf());
}

// Switched on before anyone told it whom to strike, it marks nothing; told later, it begins at
// its next tick. Switched off, it hides the marker and stops.
TEST_F(AirStrikeTest, DoesNothingBeforeItHasATargetAndStopsWhenSwitchedOff) {
  Start(false);
  RunTo(21.0);
  EXPECT_FALSE(marker()->activeSelf());
  EXPECT_EQ(Missiles(), 0);
  strike->setTarget(hero->transform());
  RunTo(25.05);
  EXPECT_TRUE(marker()->activeSelf());
  strike->gameObject()->SetActive(false);
  EXPECT_FALSE(marker()->activeSelf());
  Seconds(10.0);
  EXPECT_EQ(Missiles(), 0);
}

}  // namespace
}  // namespace gc::test
