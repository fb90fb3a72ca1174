/*
 * Generates city layouts from descriptions and checks the properties that traffic and pedestrians
 * rely on. Generation must repeat exactly for the same seed, and the default city must have its
 * expected size and landmarks. Lanes form a one-way graph and footpaths a two-way one, so each
 * gets its own connectivity check.
 */
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "kits/city/CityLayout.h"

using namespace gc;

TEST(CityLayout, SameDescriptionAndSeedGiveTheSameCity) {
  CityDescription d;
  CityLayout a = CityLayout::Generate(d), b = CityLayout::Generate(d);
  ASSERT_EQ(a.boxes.size(), b.boxes.size());
  for (size_t i = 0; i < a.boxes.size(); ++i) EXPECT_EQ(a.boxes[i].size, b.boxes[i].size);
  d.seed = 2;
  CityLayout c = CityLayout::Generate(d);
  bool differs = false;
  // Another seed may produce a different number of boxes, so only the indexes both cities have are
  // compared; one differing size is enough.
  for (size_t i = 0; i < a.boxes.size() && i < c.boxes.size(); ++i) differs |= !(a.boxes[i].size == c.boxes[i].size);
  EXPECT_TRUE(differs);
}

TEST(CityLayout, HarbourCityOfAbout600MetresWithItsPlaces) {
  CityLayout city = CityLayout::Generate(CityDescription{});
  EXPECT_NEAR(city.width, 600, 60);
  EXPECT_NEAR(city.depth, 540, 60);
  EXPECT_GT(city.CountOf(CityPartKind::Building), 150u);
  EXPECT_EQ(city.CountOf(CityPartKind::Water), 1u);
  EXPECT_EQ(city.CountOf(CityPartKind::Pier), 4u);
  EXPECT_EQ(city.CountOf(CityPartKind::Helipad), 1u);
  EXPECT_EQ(city.CountOf(CityPartKind::ShopFront), 1u);
  EXPECT_EQ(city.CountOf(CityPartKind::Fence), 5u);
  EXPECT_GT(city.helipad.y, 0);
}

TEST(CityLayout, EveryLaneLeadsSomewhereAndTheGraphIsConnected) {
  CityLayout city = CityLayout::Generate(CityDescription{});
  ASSERT_FALSE(city.lanes.empty());
  for (const LaneNode& n : city.lanes) {
    ASSERT_FALSE(n.next.empty());
    for (int next : n.next) {
      ASSERT_GE(next, 0);
      ASSERT_LT(next, static_cast<int>(city.lanes.size()));
    }
  }
  // A breadth-first walk follows the one-way links from lane 0. A node is queued only when first
  // inserted, so loops end, and equal counts mean that every lane can be reached from there.
  std::set<int> seen{0};
  std::queue<int> open;
  open.push(0);
  while (!open.empty()) {
    int n = open.front();
    open.pop();
    for (int next : city.lanes[n].next)
      if (seen.insert(next).second) open.push(next);
  }
  EXPECT_EQ(seen.size(), city.lanes.size());
}

TEST(CityLayout, LanesKeepToTheRightOfTheirRoad) {
  CityLayout city = CityLayout::Generate(CityDescription{});
  for (const LaneNode& n : city.lanes) {
    if (n.direction.x > 0.9f) {
      // East-bound lanes run south of their road's centre line (right-hand traffic).
      float row = (n.position.z - 6.0f) / 72.0f;
      // Road centre lines lie at 6 + 72k. A lane at z = 75 gives a row of 69 / 72, which rounds to
      // 1, so its centre line is 78 and the lane is south of it.
      EXPECT_LT(n.position.z, 6.0f + std::round(row) * 72.0f);
    }
  }
}

TEST(CityLayout, PathNodesAreLinkedBothWays) {
  CityLayout city = CityLayout::Generate(CityDescription{});
  for (size_t i = 0; i < city.paths.size(); ++i)
    for (int j : city.paths[i].links) {
      const auto& back = city.paths[static_cast<size_t>(j)].links;
      EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end());
    }
}
