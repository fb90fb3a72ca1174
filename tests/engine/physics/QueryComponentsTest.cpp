/*
 * Casts rays, line segments and spheres at objects built from components and checks which object,
 * body and transform a hit names. The tests that cast set up their own objects and query straight
 * away, without running a frame first, so a query has to see colliders, poses, layers and shapes
 * as they were just set. They also cover what a query leaves out: a shape the ray starts in,
 * masked layers and, on request, triggers.
 */
#include "tests/engine/physics/ComponentFixture.h"

namespace gc::test {
namespace {

TEST_F(PhysicsComponents, RaycastNamesColliderBodyAndTransform) {
  GameObject* robot = Create("Robot");
  robot->transform()->SetPosition({0, 0, 10});
  robot->SetLayer(16);
  GameObject* chest = Create("Chest", robot->transform());
  auto* box = chest->AddComponent<BoxCollider>();
  auto* rb = robot->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.rigidbody, rb);
  // The collider sits on the child and the body on the parent; the hit reports the body's
  // transform, not the collider's own.
  EXPECT_EQ(hit.transform, robot->transform());
  // The chest has no offset from the robot, so its box is centred at z = 10 and its near face,
  // half a unit closer, is at 9.5.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_EQ(chest->layer(), 0) << "the child's own layer counts";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 16));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 0));
}

TEST_F(PhysicsComponents, RayFromInsideTheHerosCapsuleHitsWhatIsBeyond) {
  GameObject* hero = Create("Hero");
  hero->AddComponent<CapsuleCollider>()->SetHeight(1.8f);
  hero->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* wall = Create("Wall");
  wall->transform()->SetPosition({0, 0, 5});
  wall->AddComponent<BoxCollider>();
  RaycastHit hit;
  // The origin lies inside the capsule, which spans y = -0.9 to 0.9. A ray does not report the
  // shape it starts in, so the wall is the first hit.
  ASSERT_TRUE(Physics::Raycast({0, 0.3f, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall);
}

// The jetpack lays the hero's capsule along his forward axis in flight and stands it up on landing.
TEST_F(PhysicsComponents, CapsuleDirectionChangeMovesWhatRaysMeet) {
  GameObject* hero = Create("Hero");
  auto* capsule = hero->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  hero->AddComponent<Rigidbody>()->SetIsKinematic(true);
  // Casts along x at height 0, from x = -3 to 3, crossing the hero's z axis at the given z. An
  // upright capsule reaches 0.3 along z and one laid along z reaches 0.9, so z = 0.7 tells the two
  // apart.
  auto crossesAt = [](float z) { return Physics::Raycast({-3, 0, z}, {1, 0, 0}, 6.0f); };
  EXPECT_FALSE(crossesAt(0.7f));
  capsule->SetDirection(2);
  EXPECT_TRUE(crossesAt(0.7f));
  EXPECT_FALSE(Physics::Raycast({0, -3, 0.0f}, {0, 1, 0}, 2.6f)) << "no longer reaches down to y = -0.4";
  capsule->SetDirection(1);
  EXPECT_FALSE(crossesAt(0.7f));
}

TEST_F(PhysicsComponents, TriggersAndTheIgnoreRaycastLayer) {
  GameObject* zone = Create("Zone");
  zone->transform()->SetPosition({0, 0, 5});
  zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* hidden = Create("Hidden");
  hidden->transform()->SetPosition({0, 0, 10});
  hidden->SetLayer(2);
  hidden->AddComponent<BoxCollider>();
  GameObject* wall = Create("Wall");
  wall->transform()->SetPosition({0, 0, 15});
  wall->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), zone) << "queries hit triggers unless told not to";
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall) << "layer 2 is left out of the default mask";
  // An explicit Collide overrides the setting switched off above, and the zone is nearer than the
  // hidden box that the full mask now lets in.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::kAllLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->gameObject(), zone);
  // The sphere spans z = 3 to 15 and touches all three boxes, the wall by its near face at 14.5.
  // Ignoring triggers drops the zone and leaves two.
  auto near = Physics::OverlapSphere({0, 0, 9}, 6.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0]->gameObject(), hidden);
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 20}));
  // The segment ends at 14, short of the wall's near face at 14.5.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 14}));
}

TEST_F(PhysicsComponents, LayerNamesComeFromTheLayerFile) {
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(LayerMask::GetMask({"Default", "Ignore Raycast"}), 0b101u);
}

}  // namespace
}  // namespace gc::test
