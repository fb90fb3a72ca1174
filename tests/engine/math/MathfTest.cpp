/*
 * Pins down the edge values of the scalar, vector and random helpers: angles that wrap, steps that
 * would overshoot, the zero vector, and range limits.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

using namespace gc;

// Angles take the short way round, so 350 to 10 is +20. LerpAngle adds half of that to 350 and
// gives 360, not wrapped back to 0.
TEST(Mathf, AngleHelpers) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Vector3, MoveTowardsStopsAtTarget) {
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5), (Vector3{1, 0, 0}));
  EXPECT_NEAR(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2).x, 2, 1e-5f);
  // The zero vector has no direction, and normalizing it must give zero instead of dividing by its
  // length.
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
}

// The integer range leaves out its upper bound, so 2 is the highest draw from (0, 3), while the
// float range may reach its own.
TEST(Random, RangesAndSeeding) {
  Random::InitState(7);
  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawTop |= v == 2;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
  }
  EXPECT_TRUE(sawTop);
  // An empty range returns its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(42);
  int a = Random::Range(0, 1000000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
