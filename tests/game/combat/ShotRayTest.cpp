/*
 * Checks what a shot's ray hits and what an impact leaves behind. CastShot is tried against
 * triggers, the shooter's own colliders and a solid wall placed along one line. SpawnImpact is
 * tried with an inactive, looping effect, whose copy is followed until it removes itself.
 */
#include "game/combat/ShotRay.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/components/ParticleSystem.h"
#include "game/combat/ImpactEffect.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

using ShotRayTest = TestWorld;

GameObject* Wall(TestWorld& w, float z) {
  GameObject* wall = GameObject::Create("Wall" + std::to_string(int(z)));
  wall->transform()->SetPosition({0, 0, z});
  wall->AddComponent<BoxCollider>();
  (void)w;
  return wall;
}

// Everything stands along the z axis, so the ray from z -3 meets the hero, his fist and the
// robot's sphere before it reaches the wall.
TEST_F(ShotRayTest, PassesThroughTriggersAndTheShootersOwnColliders) {
  GameObject* hero = Create("Hero");
  hero->AddComponent<BoxCollider>();
  GameObject* fist = Create("Fist", hero->transform());
  fist->transform()->SetLocalPosition({0, 0, 2});
  fist->AddComponent<BoxCollider>();  // solid, but his own
  GameObject* robot = Create("Robot");
  robot->transform()->SetPosition({0, 0, 6});
  robot->AddComponent<SphereCollider>()->SetIsTrigger(true);  // a detection sphere around the wall
  // Radius 3 around z 6 covers z 3 to 9, so the ray crosses the sphere before the wall's near face
  // at 9.5.
  robot->GetComponent<SphereCollider>()->SetRadius(3.0f);
  GameObject* wall = Wall(*this, 10);
  Frames(1);

  RaycastHit hit;
  ASSERT_TRUE(CastShot({0, 0, -3}, {0, 0, 1}, hero, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  // Without a shooter to leave out, the hero's own body stops the shot.
  ASSERT_TRUE(CastShot({0, 0, -3}, {0, 0, 1}, nullptr, hit));
  EXPECT_EQ(hit.collider->gameObject(), hero);
  // Nothing stands behind the start point, so firing the other way must report no hit.
  EXPECT_FALSE(CastShot({0, 0, -3}, {0, 0, -1}, hero, hit));
}

TEST_F(ShotRayTest, AnImpactCopyPlaysOnceAndIsRemovedWhenItsParticlesAreGone) {
  GameObject* dust = Create("Dust");
  // A turned original shows that the copy keeps its rotation while taking the position it is
  // given.
  dust->transform()->SetEulerAngles({-90, 0, 0});
  auto* effect = dust->AddComponent<ParticleSystem>();
  effect->loop = true;  // as a scene may leave it: the copy still ends
  effect->duration = 0.2f;
  effect->startLifetime = 0.3f;
  effect->burstCount = 5;
  dust->SetActive(false);

  Ref<GameObject> copy = SpawnImpact(effect, {1, 2, 3});
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
  EXPECT_NEAR(Quaternion::Angle(copy->transform()->rotation(), dust->transform()->rotation()), 0.0f, 0.01f);
  Frames(2);
  EXPECT_TRUE(copy);
  EXPECT_GT(copy->GetComponent<ParticleSystem>()->particleCount(), 0);
  // Emission for 0.2 s and a lifetime of 0.3 s end by about 0.5 s, so a full second leaves room
  // for the removal.
  Seconds(1.0);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(dust->activeSelf());  // the original stays put away
}

}  // namespace
}  // namespace gc::test
