/*
 * Steps particle systems through frames or seconds and checks their counts, stop actions,
 * collision notices and pixels. MakeBurst turns continuous emission off, so the number of
 * particles is exactly the burst and can be compared directly. A ParticleProbe on the wall and
 * another on the emitter record who was told of a hit. The two collision tests share the same
 * wall, speed and lifetime, and differ in the collision flag.
 */
#include "engine/render/components/ParticleSystem.h"

#include "engine/core/Script.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/render/RenderWorld.h"

namespace gc::test {
namespace {

// Counts the particle-collision notices it gets and from whom.
class ParticleProbe : public Script {
 public:
  int hits = 0;
  GameObject* from = nullptr;
  void OnParticleCollision(GameObject* other) override {
    ++hits;
    from = other;
  }
};

class ParticleSystemTest : public RenderWorld {
 protected:
  // The fields are set after AddComponent but before a frame runs, and the burst uses the values
  // found then. Tests may therefore go on changing speed, shape or stop action on the returned
  // system.
  ParticleSystem* MakeBurst(int count, float lifetime) {
    GameObject* go = Create("Explosion");
    ParticleSystem* p = go->AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 0.1f;
    p->rateOverTime = 0;
    p->burstCount = count;
    p->startLifetime = lifetime;
    return p;
  }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndStopsOnRequest) {
  ParticleSystem* smoke = Create("Smoke")->AddComponent<ParticleSystem>();
  smoke->rateOverTime = 60;
  Frames(10);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_GT(smoke->particleCount(), 5);
  smoke->Stop();
  int live = smoke->particleCount();
  Frames(2);
  EXPECT_FALSE(smoke->isPlaying());
  // Stopping ends emission, while particles already in the air may live on. The count may fall or
  // stay, but must not grow.
  EXPECT_LE(smoke->particleCount(), live);

  ParticleSystem* idle = Create("Idle")->AddComponent<ParticleSystem>();
  idle->playOnAwake = false;
  // AddComponent ran before the flag could be cleared, so the object is switched off and on to be
  // activated again with playOnAwake already false.
  idle->gameObject()->SetActive(false);
  idle->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->particleCount(), 0);
}

TEST_F(ParticleSystemTest, FinishedEffectDestroysItsObjectWhenAsked) {
  ParticleSystem* blast = MakeBurst(40, 0.5f);
  blast->stopAction = ParticleStopAction::Destroy;
  // The Ref turns false once its object is destroyed, which a raw pointer could not show. After
  // that, blast must not be used.
  Ref<GameObject> object = blast->gameObject();
  Frames(2);
  EXPECT_EQ(blast->particleCount(), 40);
  // 0.6 s outlasts both the 0.1 s of emission and the 0.5 s each particle lives.
  Seconds(0.6);
  EXPECT_FALSE(object);

  ParticleSystem* flash = MakeBurst(5, 0.2f);
  flash->stopAction = ParticleStopAction::Disable;
  Seconds(0.4);
  EXPECT_FALSE(flash->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
  ParticleSystem* blast = MakeBurst(10, 1.0f);
  Frames(2);
  Time::SetTimeScale(0);
  // Three seconds is three times the particles' lifetime, so all ten would be gone if their clock
  // were running.
  Seconds(3);
  EXPECT_EQ(blast->particleCount(), 10);
  // The time scale is global and would otherwise stay at zero after this test.
  Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, ParticlesHittingAColliderTellBothSidesOncePerFrame) {
  GameObject* wall = Create("Wall");
  wall->transform()->SetPosition({0, 0, 3});
  wall->AddComponent<BoxCollider>()->SetSize({10, 10, 0.5f});
  ParticleProbe* wallProbe = wall->AddComponent<ParticleProbe>();
  ParticleSystem* sparks = MakeBurst(20, 2.0f);
  sparks->collision = true;
  sparks->startSpeed = 10.0f;
  sparks->shapeAngle = 5.0f;
  // One hit takes the whole lifetime, so a spark dies at its first contact. The wall's near face
  // is at 3 - 0.25 = 2.75, reached at speed 10 after about 0.28 s, and the narrow cone lets the
  // sparks arrive within a few frames, hence the bound of 3 notices.
  sparks->lifetimeLoss = 1.0f;
  ParticleProbe* ownProbe = sparks->gameObject()->AddComponent<ParticleProbe>();
  Seconds(1.0);
  EXPECT_GE(wallProbe->hits, 1);
  EXPECT_LE(wallProbe->hits, 3) << "one notice per frame, not per particle";
  EXPECT_EQ(wallProbe->from, sparks->gameObject());
  EXPECT_EQ(ownProbe->hits, wallProbe->hits);
  EXPECT_EQ(ownProbe->from, wall);
  EXPECT_EQ(sparks->particleCount(), 0) << "every spark hit the wall and died";
}

// Muzzle flashes, the jetpack's flame and the like are not meant to collide: flying into a wall
// they tell neither side and fly on.
TEST_F(ParticleSystemTest, AnEffectNotMeantToCollideTellsNobodyAndFliesOn) {
  GameObject* wall = Create("Wall");
  wall->transform()->SetPosition({0, 0, 3});
  wall->AddComponent<BoxCollider>()->SetSize({10, 10, 0.5f});
  ParticleProbe* wallProbe = wall->AddComponent<ParticleProbe>();
  ParticleSystem* flash = MakeBurst(20, 2.0f);
  ASSERT_FALSE(flash->collision) << "an effect collides only when its content says so";
  flash->startSpeed = 10.0f;
  flash->shapeAngle = 5.0f;
  // With full loss on contact, a flash that did collide would lose its particles, so the 20 still
  // alive after 1 s of their 2 s show that none was stopped.
  flash->lifetimeLoss = 1.0f;
  ParticleProbe* ownProbe = flash->gameObject()->AddComponent<ParticleProbe>();
  Seconds(1.0);
  EXPECT_EQ(wallProbe->hits, 0);
  EXPECT_EQ(ownProbe->hits, 0);
  EXPECT_EQ(flash->particleCount(), 20) << "the flash flew through the wall";
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheirObjectIs) {
  MakeCamera();
  ParticleSystem* fire = MakeBurst(50, 5.0f);
  // Without speed the particles stay within the sphere around x = 3, so the mirrored point at x =
  // -3 must keep the black background.
  fire->startSpeed = 0.0f;
  fire->startSize = 1.5f;
  fire->shape = ParticleShape::Sphere;
  fire->shapeRadius = 1.5f;
  fire->startColor = {1, 0.5f, 0, 1};
  fire->gameObject()->transform()->SetPosition({3, 0, 0});
  Image frame = Frame();
  Vector3 at = Camera::main()->WorldToScreenPoint({3, 0, 0});
  EXPECT_GT(At(frame, int(at.x), int(at.y)).r, 0.5f);
  Vector3 away = Camera::main()->WorldToScreenPoint({-3, 0, 0});
  EXPECT_EQ(At(frame, int(away.x), int(away.y)), Color::black());
}

}  // namespace
}  // namespace gc::test
