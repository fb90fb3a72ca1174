#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/actors/ADExplosionForce.h"
#include "game/actors/Blast2.h"
#include "game/session/GameLayers.h"
#include "game/combat/DamageTable.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// Police cars parked on the static-tank layer, each with its explosion, and the mission counter.
class BlastTest : public ActorsFixture {
 protected:
  BlastTest() {
    explosion = Create("Explosion");
    explosion->AddComponent<ADExplosionForce>();
  }
  Blast2* PoliceCar(Vector3 at) {
    GameObject* car = Create("PoliceCar");
    car->SetLayer(GameLayer::kStaticTank);
    car->transform()->SetPosition(at);
    car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4.5f});
    auto* blast = car->AddComponent<Blast2>();
    blast->explosion = explosion;
    return blast;
  }
  // Blown up, not counting the template.
  int Explosions() const { return int(FindObjectsOfType<ADExplosionForce>().size()) - 1; }

  GameObject* explosion = nullptr;
};

struct HitCase {
  const char* name;
  ShotKind kind;
  int shots;  // all in one frame
  bool wrecked;
};

class PoliceCarHits : public BlastTest, public ::testing::WithParamInterface<HitCase> {};

// Ten hit-scan shots wreck a police car and nine do not; more shots than it needs in the same
// step, or a vehicle bullet after the wrecking one, count it once.
TEST_P(PoliceCarHits, WreckOnceAtZeroHealth) {
  HitCase c = GetParam();
  Ref<Blast2> car = PoliceCar({0, 0.75f, 20});
  for (int i = 0; i < c.shots; ++i) ApplyShot(c.kind, car->gameObject(), 5.0f);
  Frames(1);
  EXPECT_EQ(!car, c.wrecked);
  EXPECT_EQ(game->policeCarCount, c.wrecked ? 1 : 0);
  EXPECT_EQ(Explosions(), c.wrecked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shots, PoliceCarHits,
                         ::testing::Values(HitCase{"NineGunShots", ShotKind::Gun, 9, false},
                                           HitCase{"TenGunShots", ShotKind::Gun, 10, true},
                                           HitCase{"ThirteenGunShotsInOneStep", ShotKind::Gun, 13, true},
                                           HitCase{"TwelveVehicleBullets", ShotKind::VehicleBullet, 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlastTest, TheMissionCountsEachPoliceCarAndWinsAtItsNumber) {
  struct Case {
    int level, cars;
    bool won;
  };
  for (Case c : {Case{5, 2, false}, Case{5, 3, true}, Case{8, 3, false}, Case{8, 4, true}}) {
    game->levelNum = c.level;
    game->policeCarCount = 0;
    game->gameOver = false;
    for (int i = 0; i < c.cars; ++i) {
      Blast2* car = PoliceCar({float(i) * 5.0f, 0.75f, 20});
      car->GetDamage(500.0f, car->gameObject());
      car->GetDamage(500.0f, car->gameObject());  // the missile's second collider
    }
    Frames(1);
    EXPECT_EQ(game->policeCarCount, c.cars) << "level " << c.level;
    EXPECT_EQ(game->gameOver, c.won) << "level " << c.level << ", " << c.cars << " cars";
  }
}

}  // namespace
}  // namespace gc::test
