#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "kits/city/CityGenerator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {
using CityGeneratorTest = test::TestWorld;
}

TEST_F(CityGeneratorTest, BuildsCollidingGroupsOnTheirShotLayers) {
  auto* city = CreateWith<CityGenerator>("City");
  ASSERT_TRUE(city->built());
  EXPECT_NE(city->transform()->Find("CityBuildings"), nullptr);
  Frames(2);
  const CityLayout& layout = city->layout();
  // Straight down onto the first lane node: a street, tagged as ground, on the concrete layer.
  Vector3 lane = layout.lanes[0].position;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(lane + Vector3{0, 20, 0}, Vector3::down(), hit, 50));
  EXPECT_EQ(hit.transform->gameObject()->name(), "CityStreets");
  EXPECT_EQ(hit.transform->gameObject()->layer(), 15);
  EXPECT_TRUE(hit.transform->CompareTag("Ground"));
  EXPECT_NEAR(hit.point.y, 0.02f, 0.01f);
  // Down onto the helipad.
  ASSERT_TRUE(Physics::Raycast(layout.helipad + Vector3{0, 20, 0}, Vector3::down(), hit, 50));
  EXPECT_EQ(hit.transform->gameObject()->layer(), 22);
  // The harbour water does not collide: a ray over it falls through to nothing.
  EXPECT_FALSE(Physics::Raycast(Vector3{0, 20, layout.minZ + 5}, Vector3::down(), hit, 50));
}

TEST_F(CityGeneratorTest, NearestNodesAndNavigationGeometry) {
  auto* city = CreateWith<CityGenerator>("City");
  int lane = city->NearestLane(city->layout().lanes[5].position + Vector3{0.3f, 0, 0});
  EXPECT_EQ(lane, 5);
  EXPECT_GE(city->NearestPath(Vector3::zero()), 0);
  EXPECT_FALSE(city->navigation().empty());
}

TEST_F(CityGeneratorTest, UnknownCityIsLoggedNotThrown) {
  test::LogCapture logs;
  GameObject* go = Create("City");
  go->SetActive(false);
  auto* city = go->AddComponent<CityGenerator>();
  city->city = "atlantis";
  go->SetActive(true);
  EXPECT_FALSE(city->built());
  EXPECT_TRUE(logs.Contains("atlantis"));
}

#include "engine/navigation/NavMeshSurface.h"

TEST_F(CityGeneratorTest, PedestriansCanWalkFromOneSidewalkToAnother) {
  auto* city = CreateWith<CityGenerator>("City");
  NavMesh& mesh = NavMeshSurface::Of().navMesh();
  const auto& paths = city->layout().paths;
  Vector3 from = paths.front().position, to = paths.back().position;
  NavMeshPath path;
  ASSERT_TRUE(mesh.FindPath(from, to, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // Nobody walks through a building: the route is longer than the straight line.
  EXPECT_GT(path.corners.size(), 2u);
}
