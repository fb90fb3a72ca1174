/*
 * Tests traffic as a whole: lane following, cars coming and going around the hero, stopping for
 * him, and the lane graph underneath. Most tests build a small city with BuildCity, set the
 * manager's density and limit, let time pass and then inspect the vehicles it reports. Tests that
 * place a car by hand set maxVehicles to 0, so the manager adds none of its own. One long run uses
 * the generated city and the real templates instead.
 */
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "kits/city/CityGenerator.h"
#include "tests/kits/driving/TrafficFixture.h"

namespace gc::test {
namespace {

TEST_F(TrafficWorld, CarsFollowTheLanesForAMinuteWithoutLeavingTheRoad) {
  BuildCity(3, 400.0f);  // the whole city is in range
  manager->density = 40.0f;
  manager->maxVehicles = 14;
  Seconds(1.0);
  ASSERT_EQ(manager->vehicleCount(), 14);
  std::map<const VehicleController*, Vector3> start;
  for (VehicleController* v : manager->vehicles()) start[v] = v->transform()->position();
  // Distance is summed from sample to sample, because a car that has gone round a block may end
  // near its start, and its net displacement would then look like standing still.
  std::map<const VehicleController*, float> travelled;
  std::map<const VehicleController*, Vector3> last = start;
  // 120 samples of half a second make the minute.
  for (int sample = 0; sample < 120; ++sample) {
    Seconds(0.5);
    for (VehicleController* v : manager->vehicles()) {
      Vector3 p = v->transform()->position();
      ASSERT_TRUE(OnRoad(p)) << v->gameObject()->name() << " left the road at " << p.x << ", " << p.z << " after "
                             << sample * 0.5f << " s";
      ASSERT_GT(v->transform()->up().y, 0.9f) << "overturned";
      // A car that joined since the last sample has no earlier position, so its first sample only
      // records one.
      if (last.count(v)) travelled[v] += Vector3::Distance(p, last[v]);
      last[v] = p;
    }
    // Keeping distance and giving way at the crossings: no two cars ever run into each other.
    std::vector<VehicleController*> cars = manager->vehicles();
    // Starting b at a + 1 compares each pair once and no car with itself. The distance is between
    // the cars' origins, not their bumpers.
    for (size_t a = 0; a < cars.size(); ++a)
      for (size_t b = a + 1; b < cars.size(); ++b)
        ASSERT_GT(Vector3::Distance(cars[a]->transform()->position(), cars[b]->transform()->position()), 3.5f)
            << "two cars met after " << sample * 0.5f << " s";
  }
  EXPECT_EQ(manager->vehicleCount(), 14) << "nothing in a small city is far enough to go";
  int moving = 0;
  // Over 150 m in 60 s is an average of just 2.5 m/s, and 10 of the 14 are enough, which leaves
  // room for waiting at crossings.
  for (auto& [v, metres] : travelled) moving += metres > 150.0f;
  EXPECT_GE(moving, 10) << "most cars should have driven well over a block in a minute";
}

TEST_F(TrafficWorld, VehiclesGoAndComeAroundAMovingHero) {
  // The radius of 110 makes BuildCity set a despawn radius of 150 and a minimum spawn distance of
  // 44, the smaller of 60 and 110 * 0.4.
  BuildCity(6, 110.0f);
  manager->density = 12.0f;
  manager->maxVehicles = 16;
  Vector3 west{-layout.width * 0.35f, 0.0f, layout.depth * 0.3f};
  Vector3 east{layout.width * 0.35f, 0.0f, layout.depth * 0.7f};
  heroMarker->transform()->SetPosition(west);
  Seconds(2.0);
  int first = manager->vehicleCount();
  ASSERT_GT(first, 6);
  std::set<const VehicleController*> nearWest;
  for (VehicleController* v : manager->vehicles()) {
    nearWest.insert(v);
    EXPECT_LT(Vector3::Distance(v->transform()->position(), west), manager->spawnRadius + 5.0f);
  }
  // He walks across town: far vehicles go, new ones come around him.
  for (int step = 1; step <= 20; ++step) {
    // Twenty steps of a second each move him gradually, so the manager has to keep up with him
    // along the way instead of starting afresh at the far end.
    heroMarker->transform()->SetPosition(Vector3::Lerp(west, east, step / 20.0f));
    Seconds(1.0);
  }
  Seconds(3.0);
  EXPECT_GE(manager->vehicleCount(), manager->targetCount() - 2);
  // Cars may overshoot the despawn radius for a while, so the limit is 150 * 1.5 = 225 m.
  for (VehicleController* v : manager->vehicles())
    EXPECT_LT(Vector3::Distance(v->transform()->position(), east), manager->despawnRadius * 1.5f);
  int stillNearWest = 0;
  for (VehicleController* v : manager->vehicles())
    if (Vector3::Distance(v->transform()->position(), west) < 80.0f) ++stillNearWest;
  EXPECT_EQ(stillNearWest, 0);
  EXPECT_LE(int(manager->vehicles().size()), manager->maxVehicles);
}

TEST_F(TrafficWorld, TakenApartOrDestroyedCarsAreDroppedAndReplaced) {
  BuildCity(3, 400.0f);
  manager->density = 40.0f;
  manager->maxVehicles = 6;
  Seconds(1.0);
  ASSERT_EQ(manager->vehicleCount(), 6);
  // A copy of the list, so the two cars picked from it do not depend on how the manager changes
  // its own list afterwards.
  std::vector<VehicleController*> cars = manager->vehicles();
  GameObject* wreck = cars[0]->gameObject();
  GameObject* stripped = cars[1]->gameObject();
  Object::Destroy(wreck);
  // Taken apart as an explosion does: the driving parts and the body go, the object stays.
  stripped->RemoveComponent(stripped->GetComponent<TrafficCar>());
  stripped->RemoveComponent(stripped->GetComponent<CarController>());
  stripped->RemoveComponent(stripped->GetComponent<TrafficDespawn>());
  stripped->RemoveComponent(stripped->GetComponent<Rigidbody>());
  Seconds(2.0);
  // Back at 6 means both lost places were filled again, the destroyed car's and the stripped
  // one's.
  EXPECT_EQ(manager->vehicleCount(), 6);
  for (VehicleController* v : manager->vehicles()) EXPECT_NE(v->gameObject(), stripped);
  EXPECT_TRUE(stripped->activeSelf()) << "what the game took apart is left to the game";
}

TEST_F(TrafficWorld, StopsForTheHeroStandingInItsLaneAndGoesOnWhenHeLeaves) {
  BuildCity(3, 400.0f);
  manager->maxVehicles = 0;  // only the car placed here
  // A car on the east-bound lane of the southern road, the hero 40 m ahead of it.
  CarController* car = Car({0, 0.9f, 0});
  car->gameObject()->AddComponent<TrafficCar>();
  // The direction matters as well as the point: it picks the lane running east rather than the
  // oncoming one beside it.
  int node = manager->laneGraph()->Nearest({-80.0f, 0, 3.0f}, Vector3::right());
  Vector3 lane = manager->laneGraph()->node(node).position;
  car->transform()->SetPositionAndRotation(lane + Vector3{0, 0.7f, 0}, Quaternion::Euler(0, 90, 0));
  // The marker gives up its tag before the hero is placed, so that a search for "Player" cannot
  // find it in the city's centre.
  heroMarker->SetTag("Untagged");
  Driver* hero = Hero(lane + Vector3{40.0f, 0.0f, 0.0f});
  Seconds(12.0);
  // The lane runs along x, so the difference in x is the gap. It starts at 40 m; ending between
  // 2.5 and 12 shows that the car both drove up and stopped.
  float gap = hero->transform()->position().x - car->transform()->position().x;
  EXPECT_LT(car->speed, 1.0f);
  EXPECT_GT(gap, 2.5f) << "it must stop short of him";
  EXPECT_LT(gap, 12.0f) << "it should have driven up to him";
  hero->transform()->SetPosition(lane + Vector3{40.0f, 0.0f, 8.0f});  // onto the sidewalk side
  Seconds(4.0);
  // Stepping aside leaves his x unchanged, so a greater x means that the car has driven past him.
  EXPECT_GT(car->transform()->position().x, hero->transform()->position().x);
}

TEST(LaneGraph, RefusesLinksThatLeadNowhereAndGroupsJunctions) {
  // Valid indices are 0 and 1. The first node's link to 1 is good, so only the second node's link
  // to 5 can be refused.
  std::vector<LaneNode> lanes{{{0, 0, 0}, {1, 0, 0}, {1}, false}, {{10, 0, 0}, {1, 0, 0}, {5}, true}};
  // Caught by hand because the message is checked too: it must name both the node and the bad
  // link.
  try {
    LaneGraph g(lanes);
    FAIL() << "a link to node 5 of 2 was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("lane node 1 links to node 5"), std::string::npos) << e.what();
  }
  CityDescription d;
  d.blocksX = d.blocksZ = 2;
  CityLayout layout = CityLayout::Generate(d);
  LaneGraph g(layout.lanes);
  EXPECT_EQ(g.junctionCount(), 9) << "a 2 by 2 grid has 3 by 3 crossings";
  for (int i = 0; i < g.size(); ++i) {
    // Only nodes marked atJunction are checked. What they link to must carry the same junction
    // number, so that one crossing is never split into two groups.
    if (!g.node(i).atJunction) continue;
    for (int j : g.node(i).next) EXPECT_EQ(g.node(j).junction, g.node(i).junction);
  }
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

// The real city with its kerbs and buildings and the real traffic templates.
TEST_F(DrivingWorld, HarbourTrafficKeepsToTheRoadsForAMinute) {
  // The city is built as the component is added: built() and the layout are used with no frame in
  // between.
  auto* city = Create("City")->AddComponent<CityGenerator>();
  ASSERT_TRUE(city->built());
  GameObject* hero = Create("Hero");
  hero->SetTag("Player");
  hero->transform()->SetPosition({0, 0, 250});
  auto* manager = CreateWith<TrafficManager>("Traffic");
  manager->vehicleTemplates = {Templates::Get("@templates/TrafficCarRed"), Templates::Get("@templates/TrafficCarNavy")};
  manager->bikeTemplates = {Templates::Get("@templates/TrafficBike")};
  manager->maxVehicles = 30;
  manager->density = 30.0f;
  Seconds(1.0);
  ASSERT_EQ(manager->vehicleCount(), 30);
  // Stricter than the fixture's OnRoad, with no margin: the car's origin must lie within a road
  // box, its edge included.
  auto onRoad = [&](Vector3 p) {
    for (const CityBox& b : city->layout().boxes)
      if (b.kind == CityPartKind::Road && std::fabs(p.x - b.center.x) <= b.size.x * 0.5f &&
          std::fabs(p.z - b.center.z) <= b.size.z * 0.5f)
        return true;
    return false;
  };
  float longestWait = 0.0f;
  for (int sample = 0; sample < 60; ++sample) {
    Seconds(1.0);
    for (VehicleController* v : manager->vehicles()) {
      ASSERT_TRUE(onRoad(v->transform()->position()))
          << v->gameObject()->name() << " off the road at " << v->transform()->position().x << ", "
          << v->transform()->position().z << " after " << sample << " s";
      ASSERT_GT(v->transform()->up().y, 0.9f) << "overturned after " << sample << " s";
      // The longest wait of any car at any sample is kept, so a jam that clears before the minute
      // is over still counts.
      longestWait = std::max(longestWait, v->GetComponent<TrafficCar>()->waitingTime());
    }
  }
  EXPECT_LT(longestWait, 30.0f) << "a car stood for half a minute: traffic has locked up";
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

TEST_F(TrafficWorld, AManagerThatStartsSwitchedOffTakesOverWhenSwitchedOn) {
  BuildCity(3, 400.0f);
  manager->maxVehicles = 4;
  manager->density = 40.0f;
  // Switched off before any time is run here, so the manager must take up its work when it is
  // activated, not only at the start of the game.
  manager->gameObject()->SetActive(false);
  Seconds(1.0);
  EXPECT_EQ(TrafficManager::instance(), nullptr);
  manager->gameObject()->SetActive(true);
  // No frame runs in between, so activation itself must register the instance. Filling the streets
  // may take the second that follows.
  EXPECT_EQ(TrafficManager::instance(), manager);
  Seconds(1.0);
  EXPECT_EQ(manager->vehicleCount(), 4);
}

TEST_F(TrafficWorld, AHandPlacedCarSwitchedOffAndOnDrivesOnAndIsNeverTakenAway) {
  BuildCity(3, 400.0f);
  manager->maxVehicles = 0;
  manager->despawnRadius = 20.0f;  // far closer than the car will be
  CarController* car = Car();
  car->gameObject()->AddComponent<TrafficCar>();
  // The car carries the despawn component and is well outside the 20 m radius, yet it must stay,
  // since the manager did not create it.
  car->gameObject()->AddComponent<TrafficDespawn>();
  int node = manager->laneGraph()->Nearest({-80.0f, 0, 3.0f}, Vector3::right());
  car->transform()->SetPositionAndRotation(manager->laneGraph()->node(node).position + Vector3{0, 0.7f, 0},
                                           Quaternion::Euler(0, 90, 0));
  Seconds(3.0);
  EXPECT_GT(car->speed, 15.0f);
  car->gameObject()->SetActive(false);
  Seconds(2.0);
  car->gameObject()->SetActive(true);
  // Read after the car is switched back on, so the 20 m below can only come from driving since
  // then.
  float odometer = car->odometer;
  Seconds(4.0);
  EXPECT_TRUE(car->gameObject()->activeSelf());
  EXPECT_GT(car->odometer, odometer + 20.0f) << "it drives on along its lane";
  EXPECT_TRUE(OnRoad(car->transform()->position()));
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

// A pause lands between two fixed steps of one frame: the steps after it create and wake no car.
TEST_F(TrafficWorld, APausedGameGetsNoNewCars) {
  BuildCity(3, 400.0f);
  manager->density = 40.0f;
  manager->maxVehicles = 6;
  Time::SetTimeScale(0.0f);
  // The steps are called by hand because a time scale of 0 would let none run by themselves. 200
  // calls give the manager ample chance to spawn a car if it ignored the pause.
  for (int i = 0; i < 200; ++i) manager->FixedUpdate();
  EXPECT_EQ(manager->vehicleCount(), 0);
  // Passing true counts inactive objects too. The switched-off template is the one expected, so a
  // car created but left asleep would make it 2.
  EXPECT_EQ(FindObjectsOfType<TrafficCar>(true).size(), 1u) << "the template only: no car made, awake or asleep";
  // Normal time must return before Seconds is called, and the six cars then show that the pause
  // only held the spawning back.
  Time::SetTimeScale(1.0f);
  Seconds(1.0);
  EXPECT_EQ(manager->vehicleCount(), 6);
}

}  // namespace
}  // namespace gc::test
