#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/frontend/ScrollTexture.h"
#include "game/frontend/WindEffect.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

using TextureDriftTest = test::TestWorld;

// The offsets follow the game clock itself: after a second of it, with the default speeds, and
// not at all while the game is paused.
TEST_F(TextureDriftTest, TheDiagonalAndTheUpwardDriftFollowTheGameClock) {
  GameObject* back = Create("Backdrop");
  auto* backRenderer = back->AddComponent<MeshRenderer>();
  back->AddComponent<ScrollTexture>();
  GameObject* flag = Create("Flag");
  auto* flagRenderer = flag->AddComponent<MeshRenderer>();
  flag->AddComponent<WindEffect>();
  frameSeconds = 0.02;
  while (Time::time() < 1.0f - 1e-4f) Frames(1);
  Vector2 diagonal = backRenderer->material()->mainTextureOffset;
  Vector2 upward = flagRenderer->material()->mainTextureOffset;
  EXPECT_NEAR(diagonal.x, 0.7f * Time::time(), 1e-3f);
  EXPECT_NEAR(diagonal.y, 0.7f * Time::time(), 1e-3f);
  EXPECT_FLOAT_EQ(upward.x, 0.0f);
  EXPECT_NEAR(upward.y, 0.5f * Time::time(), 1e-3f);
  EXPECT_NEAR(Time::time(), 1.0f, 0.03f);

  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(flagRenderer->material()->mainTextureOffset.y, upward.y);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace gc
