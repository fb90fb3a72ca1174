/*
 * Bakes small hand-made levels and checks what the mesh answers to samples, paths, rays and random
 * points, with no world or frames involved. Expected values follow from the level's measurements:
 * the arena's floor reaches 20 m from the origin, its wall is 1 m thick and 20 m long, and
 * walkable floor begins a walker's radius away from solid things. Queries return a bool and fill
 * an output argument, which several tests reuse from one query to the next. The last test covers
 * input that the builder and the geometry must refuse.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "tests/engine/navigation/NavTestArena.h"

namespace gc {
namespace {

using test::BuildArena;
using test::WalledArena;

TEST(NavMesh, ArenaBuildsAcrossTilesAndSamplesTheFloor) {
  auto mesh = BuildArena();
  EXPECT_GT(mesh->tileCount(), 4);
  EXPECT_FALSE(mesh->loadedFromCache());

  NavMeshHit hit;
  // The point is 1 m above the floor and within the 2 m reach, so the hit lies below it at a
  // distance of about 1.
  ASSERT_TRUE(mesh->SamplePosition({5, 1.0f, -5}, 2.0f, hit));
  EXPECT_NEAR(hit.position.x, 5, 0.01f);
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  EXPECT_NEAR(hit.distance, 1.0f, 0.2f);
  EXPECT_EQ(hit.area, NavArea::Ground);

  // The wall's top is not floor, and its foot is eroded by the walker's radius.
  EXPECT_FALSE(mesh->SamplePosition({0, 3.0f, 0}, 0.5f, hit));
  // From the middle of the wall the nearest floor may be on either side, hence the absolute value:
  // half the wall's thickness plus the radius puts it at least 0.85 m away.
  ASSERT_TRUE(mesh->SamplePosition({0, 0, 0}, 2.0f, hit));
  EXPECT_GE(std::fabs(hit.position.z), 0.5f + 0.35f);
  // Beyond the floor's edge nothing is within reach.
  EXPECT_FALSE(mesh->SamplePosition({30, 0, 0}, 2.0f, hit));
}

TEST(NavMesh, PathGoesRoundTheWall) {
  auto mesh = BuildArena();
  NavMeshPath path;
  ASSERT_TRUE(mesh->FindPath({0, 0, -8}, {0, 0, 8}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // A start, an end and at least one turn between them.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, -8, 0.01f);
  EXPECT_NEAR(path.corners.back().z, 8, 0.01f);
  // Round an end at |x| >= 10: at least twice the hypotenuse from (0, -8) to (10, 0).
  EXPECT_GT(path.Length(), 2 * std::sqrt(100.0f + 64.0f) - 0.5f);
  bool passesAnEnd = false;
  for (Vector3 c : path.corners) passesAnEnd |= std::fabs(c.x) >= 10.0f;
  EXPECT_TRUE(passesAnEnd);

  // The path object still holds the complete path from above, so a failed search must also reset
  // its status.
  EXPECT_FALSE(mesh->FindPath({0, 0, -8}, {100, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
}

TEST(NavMesh, PathToAnIslandIsPartial) {
  NavGeometry geometry = WalledArena();
  geometry.AddFloor({40, 0, 0}, 10, 10, NavArea::Ground);  // separate by a 15 m gap
  auto mesh = BuildArena(geometry);
  NavMeshPath path;
  // A partial path still returns true; only the status tells a caller that the goal was not
  // reached.
  ASSERT_TRUE(mesh->FindPath({0, 0, -8}, {40, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  // The path ends at the arena's edge, x = 20, while the island begins at x = 35.
  EXPECT_LT(path.corners.back().x, 20.1f);
}

TEST(NavMesh, RaycastStopsAtTheWallAndPassesBesideIt) {
  auto mesh = BuildArena();
  NavMeshHit hit;
  // True means blocked. The ray stops where the walkable floor ends, about 0.9 m before the wall's
  // middle, so it covers 8 - 0.9 = 7.1 m, and the normal points back towards its start.
  EXPECT_TRUE(mesh->Raycast({0, 0, -8}, {0, 0, 8}, hit));
  EXPECT_TRUE(hit.hit);
  EXPECT_NEAR(hit.position.z, -0.9f, 0.25f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 0.05f);
  EXPECT_NEAR(hit.distance, 7.1f, 0.25f);

  // At x = 15 the ray passes 5 m beside the wall's end; unblocked, it reports its own end point as
  // the position.
  EXPECT_FALSE(mesh->Raycast({15, 0, -8}, {15, 0, 8}, hit));
  EXPECT_FALSE(hit.hit);
  EXPECT_NEAR(hit.position.z, 8, 0.01f);

  // From off the mesh the ray is blocked where it starts.
  EXPECT_TRUE(mesh->Raycast({0, 10, 0}, {5, 10, 0}, hit));
  EXPECT_EQ(hit.distance, 0.0f);
}

TEST(NavMesh, RandomPointsStayOnTheMeshAndInsideTheCircle) {
  auto mesh = BuildArena();
  // A fixed seed gives the same points on each run, so a failure can be repeated.
  Random::InitState(7);
  NavMeshHit hit;
  for (int i = 0; i < 50; ++i) {
    Vector3 p;
    ASSERT_TRUE(mesh->RandomPoint(p));
    EXPECT_TRUE(mesh->SamplePosition(p, 0.2f, hit)) << p.x << ", " << p.z;
    const Vector3 center{12, 0, -12};
    ASSERT_TRUE(mesh->RandomPointInCircle(center, 3.0f, p));
    // The circle is flat: only x and z count towards the radius.
    EXPECT_LE(Vector2(p.x - center.x, p.z - center.z).magnitude(), 3.0f);
    EXPECT_TRUE(mesh->SamplePosition(p, 0.2f, hit));
  }
  Vector3 p;
  EXPECT_FALSE(mesh->RandomPointInCircle({100, 0, 100}, 3.0f, p));
}

// The pieces stand apart on the road, with the slab at x -13 to -7, the kiosk at -1.5 to 1.5 and
// the ramp at 5 to 10, so a sample taken at one cannot find another.
NavGeometry RampCurbAndKiosk() {
  NavGeometry geometry;
  geometry.AddFloor({0, 0, 0}, 30, 10, NavArea::Road);
  // A 35 degree ramp rising along +x from x = 5 to a height of 3.5 m.
  geometry.AddQuad({5, 0, -5}, {5, 0, 5}, {10, 3.5f, 5}, {10, 3.5f, -5}, NavArea::Ground);
  // A 0.2 m curb: a sidewalk slab climbed onto.
  geometry.AddBox({-10, 0.1f, 0}, {6, 0.2f, 6}, Quaternion::identity(), NavArea::Sidewalk);
  // A flat-roofed kiosk whose roof is not for walking.
  geometry.AddBox({0, 1.5f, 3}, {3, 3, 3}, Quaternion::identity(), NavArea::NotWalkable);
  return geometry;
}

TEST(NavMesh, SlopesCurbsAndRoofsFollowTheWalker) {
  NavMeshBuildSettings settings = test::ArenaSettings();
  for (float maxSlope : {45.0f, 30.0f}) {
    settings.agentMaxSlope = maxSlope;
    auto mesh = NavMeshBuilder(settings).Build(RampCurbAndKiosk());
    NavMeshHit hit;
    // The ramp rises 0.7 m per metre, so at x = 8 it is 3 * 0.7 = 2.1 m high. The short reach
    // keeps the road below from answering when the ramp is too steep.
    EXPECT_EQ(mesh->SamplePosition({8, 2.1f, 0}, 0.3f, hit), maxSlope > 35.0f) << "ramp at max slope " << maxSlope;
    ASSERT_TRUE(mesh->SamplePosition({-10, 0.3f, 0}, 0.5f, hit));
    EXPECT_EQ(hit.area, NavArea::Sidewalk);
    EXPECT_NEAR(hit.position.y, 0.2f, 0.15f);
    EXPECT_FALSE(mesh->SamplePosition({0, 3.0f, 3}, 0.5f, hit)) << "roof";
    NavMeshPath path;
    ASSERT_TRUE(mesh->FindPath({0, 0, -3}, {-10, 0.2f, 0}, path));
    // A complete path shows that the 0.2 m step joins the road to the slab, at either slope limit.
    EXPECT_EQ(path.status, NavPathStatus::Complete) << "curb climbed";
  }
}

TEST(NavMesh, BoxesAreSolidWhateverTheirThicknessOrTilt) {
  NavGeometry geometry;
  geometry.AddFloor({0, 0, 0}, 40, 40, NavArea::Ground);
  geometry.AddBox({0, 5, 0}, {10, 10, 10}, Quaternion::identity());
  // Only 0.1 m thick and turned by half a degree, so its faces are not in line with the axes.
  geometry.AddBox({10, 1.5f, 0}, {0.1f, 3, 30}, Quaternion::Euler(0, 0.5f, 0));
  // A walkable ramp: a 3 m thick box pitched 20 degrees, its underside 0.9 m off the floor
  // at its middle. Its faces alone would leave a hollow room inside, floored by the underside.
  geometry.AddBox({-12, 2.5f, 0}, {4, 3, 10}, Quaternion::Euler(20, 0, 0), NavArea::Ground);
  auto mesh = test::BuildArena(geometry);

  NavMeshHit hit;
  EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 1.0f, hit)) << "inside the building";
  EXPECT_FALSE(mesh->SamplePosition({0, 10, 0}, 1.0f, hit)) << "on its roof";
  NavMeshPath path;
  ASSERT_TRUE(mesh->FindPath({5.5f, 0, 0}, {15, 0, 0}, path));
  // The wall's ends are at z = -15 and 15, so the way round is at least 2 * sqrt(4.5² + 15²),
  // about 31.3 m, against 9.5 m straight through.
  EXPECT_GT(path.Length(), 2 * std::sqrt(4.5f * 4.5f + 15 * 15.0f) - 0.5f) << "through the thin wall";

  // A vertical line crosses the tilted box over a longer stretch than its thickness: 1.5 / cos 20°
  // is about 1.6 m each way from the middle, which puts the top at 4.1 m and the underside at 0.9
  // m.
  const float halfThickness = 1.5f / std::cos(20 * Mathf::Deg2Rad);
  const float rampTop = 2.5f + halfThickness;
  ASSERT_TRUE(mesh->SamplePosition({-12, rampTop + 0.1f, 0}, 0.3f, hit));
  EXPECT_NEAR(hit.position.y, rampTop, 0.15f);
  // The sample is at 1 m with a reach of 0.3 m: just above the underside, and too high to find the
  // floor.
  EXPECT_FALSE(mesh->SamplePosition({-12, 2.5f - halfThickness + 0.1f, 0}, 0.3f, hit)) << "inside the ramp";
}

TEST(NavMesh, EmptyGeometryGivesAMeshWhereEveryQueryFails) {
  // Nothing to bake still gives a mesh object, so callers can query it and simply get false.
  auto mesh = NavMeshBuilder().Build(NavGeometry{});
  EXPECT_EQ(mesh->tileCount(), 0);
  Vector3 p;
  NavMeshHit hit;
  NavMeshPath path;
  EXPECT_FALSE(mesh->RandomPoint(p));
  EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 10, hit));
  EXPECT_FALSE(mesh->FindPath({0, 0, 0}, {1, 0, 0}, path));
}

TEST(NavMesh, BadSettingsAndIndicesAreRefusedByName) {
  struct Case {
    const char* field;
    void (*spoil)(NavMeshBuildSettings&);
  };
  // Covers zero, a negative, NaN and values out of range. NaN compares false with any number, so a
  // plain test for "zero or less" would let it through.
  const Case cases[] = {
      {"agentRadius", [](NavMeshBuildSettings& s) { s.agentRadius = 0; }},
      {"agentHeight", [](NavMeshBuildSettings& s) { s.agentHeight = -1; }},
      {"cellSize", [](NavMeshBuildSettings& s) { s.cellSize = std::nanf(""); }},
      {"agentMaxSlope", [](NavMeshBuildSettings& s) { s.agentMaxSlope = 90; }},
      {"tileSize", [](NavMeshBuildSettings& s) { s.tileSize = 4; }},
  };
  for (const Case& c : cases) {
    NavMeshBuildSettings settings;
    c.spoil(settings);
    try {
      // The constructor itself must throw, before any geometry is given.
      NavMeshBuilder builder(settings);
      ADD_FAILURE() << c.field << " accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }

  NavGeometry geometry;
  const Vector3 verts[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Three vertices allow indices 0 to 2. Only the last index is wrong, and the mesh must still be
  // refused whole, leaving the geometry empty.
  const int bad[] = {0, 1, 3};
  EXPECT_THROW(geometry.AddMesh(verts, bad, NavArea::Ground), std::out_of_range);
  EXPECT_TRUE(geometry.empty());
}

}  // namespace
}  // namespace gc
