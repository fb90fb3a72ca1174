#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/ADExplosionForce.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

class ExplosionTest : public TestWorld {
 protected:
  // A free 1 kg ball of two colliders (as a car is several), at rest in the air.
  Rigidbody* Ball(Vector3 at) {
    GameObject* go = Create("Ball");
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(0.25f);
    go->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(1.0f);
    return body;
  }
  ADExplosionForce* Explode(float force, float radius) {
    GameObject* go = Create("Explosion");
    go->SetActive(false);
    auto* blast = go->AddComponent<ADExplosionForce>();
    blast->force = force;
    blast->radius = radius;
    blast->upLift = 0.0f;
    go->SetActive(true);
    return blast;
  }
};

// The push falls off with distance to nothing at the radius, and a body of two colliders is
// pushed once, not twice.
TEST_F(ExplosionTest, ThrowsBodiesAwayHarderTheNearerAndEachOnce) {
  Rigidbody* near = Ball({1, 0, 0});
  Rigidbody* far = Ball({0, 0, -4});
  Rigidbody* outside = Ball({0, 7, 0});
  Explode(10.0f, 5.0f);
  Frames(1);
  EXPECT_NEAR(near->velocity().x, 10.0f * (1.0f - 1.0f / 5.0f), 0.3f);
  EXPECT_NEAR(far->velocity().z, -10.0f * (1.0f - 4.0f / 5.0f), 0.3f);
  EXPECT_NEAR(outside->velocity().magnitude(), 0.0f, 1e-4f);
}

TEST_F(ExplosionTest, RemovesItselfAfterItsLifeOrAtOnceWhenTold) {
  Ref<GameObject> timed = Explode(0.0f, 5.0f)->gameObject();
  Ref<GameObject> told = Explode(0.0f, 5.0f)->gameObject();
  Frames(1);
  told->GetComponent<ADExplosionForce>()->Destroy();
  Frames(1);
  EXPECT_FALSE(told);
  Seconds(ADExplosionForce::kLifeTime - 0.1);
  EXPECT_TRUE(timed);
  Seconds(0.2);
  EXPECT_FALSE(timed);
}

}  // namespace
}  // namespace gc::test
