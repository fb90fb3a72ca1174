/*
 * Builds the shadow coverage of one tall box under a slanting sun, asks it about receivers placed
 * round the box, then rebuilds the same object without casters to check that the earlier shadow is
 * gone.
 */
#include "engine/render/shadows/ShadowCoverage.h"

#include <gtest/gtest.h>

namespace gc::test {
namespace {

// The sun 45 degrees up behind -Z: a 10 m tower at the origin throws its shadow 10 m along +Z.
TEST(ShadowCoverageTest, OnlyWhatLiesBeyondACasterFromTheSunMayBeShadowed) {
  Quaternion sun = Quaternion::Euler(45, 0, 0);
  // Extents are half sizes, so the tower's far top edge at z = 1 throws its shadow to z = 11; the
  // receiver centred at 12.2 starts at 11.2, inside the 0.5 margin.
  Bounds tower{{0, 5, 0}, {1, 5, 1}};
  ShadowCoverage coverage;
  coverage.Build(sun, {tower}, 0.5f);
  struct Case {
    const char* what;
    Bounds receiver;
    bool mayShadow;
  } cases[] = {
      {"ground in its shadow", {{0, 0, 6}, {1, 0.01f, 1}}, true},
      {"ground just past the shadow's tip, within the margin", {{0, 0, 12.2f}, {1, 0.01f, 1}}, true},
      {"ground past the shadow's tip", {{0, 0, 14}, {1, 0.01f, 1}}, false},
      {"ground on the sun's side", {{0, 0, -6}, {1, 0.01f, 1}}, false},
      {"ground beside it", {{6, 0, 6}, {1, 0.01f, 1}}, false},
      {"the tower itself", tower, true},
      {"a plate above it, nearer the sun", {{0, 15, 0}, {1, 0.01f, 1}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(coverage.MayShadow(c.receiver), c.mayShadow) << c.what;

  coverage.Build(sun, {}, 0.5f);
  EXPECT_FALSE(coverage.MayShadow(cases[0].receiver)) << "nothing casts";
}

}  // namespace
}  // namespace gc::test
