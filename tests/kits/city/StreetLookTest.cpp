/*
 * Checks the painted and raised details of a default city's streets: stop lines, zebras, markings
 * and kerbs. The fixture generates the city and picks out its markings once per test; the tests
 * then match those boxes by position against the lane nodes, sidewalk paths, roads and sidewalks.
 * The minimum counts keep a test from passing because its loop found nothing to check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kits/city/CityLayout.h"
#include "kits/city/RoadMarkings.h"

using namespace gc;

namespace {

// Compares footprints in X and Z and ignores height, so a marking can be tested against the road
// below it. The margin widens the box on all four sides.
bool Covers(const CityBox& b, Vector3 p, float margin = 0.0f) {
  return std::fabs(p.x - b.center.x) <= b.size.x / 2 + margin && std::fabs(p.z - b.center.z) <= b.size.z / 2 + margin;
}

std::vector<CityBox> Of(const CityLayout& city, CityPartKind kind) {
  std::vector<CityBox> out;
  for (const CityBox& b : city.boxes)
    if (b.kind == kind) out.push_back(b);
  return out;
}

class StreetLook : public testing::Test {
 protected:
  // Must stay declared before marks, whose initializer reads it: members are initialized in
  // declaration order.
  CityLayout city = CityLayout::Generate(CityDescription{});
  std::vector<CityBox> marks = Of(city, CityPartKind::Marking);
};

}  // namespace

TEST_F(StreetLook, EveryLaneMeetsAStopLineAcrossItsOwnHalfBeforeGivingWay) {
  float w = city.description.roadWidth;
  int checked = 0;
  for (const LaneNode& n : city.lanes) {
    if (!n.atJunction) continue;
    ++checked;
    bool stop = false, oncoming = false;
    for (const CityBox& m : marks) {
      Vector3 across = Vector3::Cross(Vector3::up(), n.direction);
      float depth = std::fabs(n.direction.x) > 0.5f ? m.size.x : m.size.z;
      float width = std::fabs(n.direction.x) > 0.5f ? m.size.z : m.size.x;
      if (width < w / 2 - 1.0f || depth > 1.0f) continue;  // not a stop line
      Vector3 to = m.center - n.position;
      // The value of behind is positive for a mark the lane passes before its node: a node at z =
      // 10 heading +Z and a mark at z = 8 give 2, inside the 0 to 5 m window.
      float behind = -Vector3::Dot(to, n.direction), side = Vector3::Dot(to, across);
      if (behind <= 0.0f || behind >= 5.0f || std::fabs(side) > w) continue;  // not before this lane's junction
      (std::fabs(side) < 0.5f ? stop : oncoming) = true;
    }
    EXPECT_TRUE(stop) << "lane node at " << n.position.x << "," << n.position.z;
    EXPECT_FALSE(oncoming) << "a stop line across the oncoming half at " << n.position.x << "," << n.position.z;
  }
  EXPECT_GT(checked, 100);
}

TEST_F(StreetLook, SidewalkPathsCrossTheRoadsOnZebras) {
  int crossings = 0;
  for (size_t a = 0; a < city.paths.size(); ++a)
    for (int b : city.paths[a].links) {
      Vector3 p = city.paths[a].position, q = city.paths[static_cast<size_t>(b)].position;
      // With an 8 m road and 3 m sidewalks, links over 3 m and up to 14 m count as crossings;
      // shorter and longer ones are left out.
      if ((p - q).magnitude() > city.description.roadWidth + 2 * city.description.sidewalkWidth) continue;
      bool acrossRoad = (p - q).magnitude() > city.description.sidewalkWidth;
      if (!acrossRoad) continue;
      ++crossings;
      Vector3 middle = (p + q) * 0.5f;
      bool zebra = false;
      // The half metre of margin lets a midpoint that falls just beside a marking still count as
      // covered.
      for (const CityBox& m : marks) zebra |= Covers(m, middle, 0.5f);
      EXPECT_TRUE(zebra) << "crossing at " << middle.x << "," << middle.z;
    }
  EXPECT_GT(crossings, 50);
}

TEST_F(StreetLook, MarkingsLieOnTheAsphaltAndKerbsEdgeEverySidewalk) {
  for (const CityBox& m : marks) {
    ASSERT_NEAR(m.center.y + m.size.y / 2, kMarkingTop, 1e-4f);
    bool onRoad = false;
    for (const CityBox& r : Of(city, CityPartKind::Road)) onRoad |= Covers(r, m.center);
    ASSERT_TRUE(onRoad) << "marking off the road at " << m.center.x << "," << m.center.z;
  }
  // Each sidewalk's edge to the road is a kerb standing above it.
  std::vector<CityBox> kerbs = Of(city, CityPartKind::Kerb);
  for (const CityBox& s : Of(city, CityPartKind::Sidewalk)) {
    int edged = 0;
    for (const CityBox& k : kerbs)
      edged += Covers(s, k.center, 0.01f) && k.center.y + k.size.y / 2 > s.center.y + s.size.y / 2;
    EXPECT_GE(edged, 1) << "sidewalk at " << s.center.x << "," << s.center.z;
  }
}
