/*
 * Splits a handful of boxes into square sectors and checks which are cut and where the pieces
 * land. Large unturned boxes are divided along the sector lines, while small or turned ones go
 * whole to the sector holding their centre.
 */
#include "kits/city/CitySectors.h"

#include <gtest/gtest.h>

namespace gc::test {
namespace {

CityBox Box(Vector3 center, Vector3 size, float yaw = 0.0f) {
  return {CityPartKind::Ground, center, size, Color::white(), yaw};
}

// Returns null when no sector has these indexes; the pointer refers into the vector and is good
// only while that vector stays unchanged.
const CitySector* Find(const std::vector<CitySector>& sectors, int x, int z) {
  for (const CitySector& s : sectors)
    if (s.x == x && s.z == z) return &s;
  return nullptr;
}

TEST(CitySectors, BoxesOverSectorLinesAreCutAlongThemAndSmallOrTurnedOnesStayWhole) {
  std::vector<CityBox> boxes = {
      Box({50, -0.5f, 75}, {300, 1, 150}),    // the ground: three sectors across, two deep
      Box({99, 10, 30}, {8, 20, 8}),          // a building over the line at x = 100
      Box({150, 1, 100}, {60, 2, 4}, 30.0f),  // a turned pier over the line at z = 100
      Box({-175, 0.5f, 10}, {150, 1, 20}),    // a road ending exactly on the line at x = -100
  };
  std::vector<CitySector> sectors = SplitIntoSectors(boxes, 100.0f);
  // Cutting happens in x and z only, so the centre height survives and identifies the pieces of
  // the ground.
  auto isGround = [](const CityBox& b) { return b.center.y == -0.5f; };

  float groundArea = 0.0f;
  int pieces = 0;
  for (const CitySector& s : sectors)
    for (const CityBox& b : s.boxes) {
      if (!isGround(b)) continue;
      ++pieces;
      groundArea += b.size.x * b.size.z;
      // Every piece lies inside its own sector.
      EXPECT_GE(b.center.x - b.size.x / 2, s.x * 100.0f - 1e-3f);
      EXPECT_LE(b.center.x + b.size.x / 2, (s.x + 1) * 100.0f + 1e-3f);
      EXPECT_GE(b.center.z - b.size.z / 2, s.z * 100.0f - 1e-3f);
      EXPECT_LE(b.center.z + b.size.z / 2, (s.z + 1) * 100.0f + 1e-3f);
    }
  // The ground covers x from -100 to 200 and z from 0 to 150, which is three columns by two rows.
  // The matching total area then rules out gaps and overlaps.
  EXPECT_EQ(pieces, 6);
  EXPECT_FLOAT_EQ(groundArea, 300.0f * 150.0f);

  auto holds = [&](int x, int z, auto&& match) {
    const CitySector* s = Find(sectors, x, z);
    if (!s) return false;
    for (const CityBox& b : s->boxes)
      if (match(b)) return true;
    return false;
  };
  EXPECT_TRUE(holds(0, 0, [](const CityBox& b) { return b.center.x == 99.0f && b.size.x == 8.0f; }))
      << "the building goes whole to the sector of its centre";
  EXPECT_TRUE(holds(1, 1, [](const CityBox& b) { return b.yaw == 30.0f && b.size.x == 60.0f; }))
      << "the turned pier goes whole to the sector of its centre";
  auto edgeBox = [](const CityBox& b) { return b.center.y == 0.5f; };
  // The road runs from x = -250 to -100, so its last piece fills sector -2, which ends at -100,
  // and sector -1 gets nothing.
  EXPECT_TRUE(holds(-2, 0, edgeBox));
  EXPECT_FALSE(holds(-1, 0, edgeBox)) << "a box ending on a sector line leaves no sliver beyond it";
}

}  // namespace
}  // namespace gc::test
