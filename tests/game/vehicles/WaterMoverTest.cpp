#include <memory>

#include "engine/render/components/MeshRenderer.h"
#include "game/vehicles/WaterMover.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

using Water = TestWorld;

// The water's own look scrolls 0.1 a second along x; a neighbour sharing the look stays still.
TEST_F(Water, ScrollsItsOwnTextureAlongX) {
  auto shared = std::make_shared<Material>();
  GameObject* sea = Create("Sea");
  sea->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
  GameObject* pool = Create("Pool");
  pool->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
  auto* mover = sea->AddComponent<WaterMover>();
  mover->y = 0.25f;
  Seconds(2.0);
  EXPECT_NEAR(mover->Mat->mainTextureOffset.x, 0.2f, 0.005f);
  EXPECT_FLOAT_EQ(mover->Mat->mainTextureOffset.y, 0.25f);
  EXPECT_EQ(shared->mainTextureOffset.x, 0.0f);
}

}  // namespace
}  // namespace gc::test
