/*
 * Runs one test over the vehicle templates named at the bottom, from loading to driving away. Each
 * is instantiated, checked for the components its kind needs, boarded through its door trigger and
 * then driven at full throttle for five seconds. Boarding goes through the trigger instead of a
 * direct call, so a misplaced door fails the test too.
 */
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "kits/driving/TrafficCar.h"
#include "kits/driving/TrafficDespawn.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

class VehicleTemplates : public DrivingWorld, public ::testing::WithParamInterface<const char*> {};

// Every vehicle the game's scenes use loads, can be boarded at its door and drives off upright.
TEST_P(VehicleTemplates, LoadsBoardsAndDrives) {
  Ground();
  std::string name = GetParam();
  GameObject* original = Templates::Get("@templates/" + name);
  ASSERT_NE(original, nullptr);
  GameObject* vehicle = Instantiate(original, {0, 0.8f, 0}, Quaternion::identity());
  auto* controller = vehicle->GetComponent<VehicleController>();
  ASSERT_NE(controller, nullptr) << name;
  EXPECT_EQ(vehicle->layer(), 10) << "vehicles sit on the vehicle layer, not the hero's";
  EXPECT_NE(controller->engineSound.get(), nullptr) << name;
  // The name decides what is expected: "TrafficBike" must carry both traffic components, while
  // "Bike" must have neither.
  bool traffic = name.starts_with("Traffic");
  EXPECT_EQ(vehicle->GetComponent<TrafficCar>() != nullptr, traffic) << name;
  EXPECT_EQ(vehicle->GetComponent<TrafficDespawn>() != nullptr, traffic) << name;
  if (auto* ai = vehicle->GetComponent<TrafficCar>()) ai->SetEnabled(false);  // no lanes here

  Driver* hero = Hero({-6, 0, 0});
  Seconds(1.0);
  CarDoor* door = vehicle->GetComponentInChildren<CarDoor>();
  ASSERT_NE(door, nullptr) << name;
  // The hero is put at the door only after a second of settling, so the position is that of the
  // vehicle at rest.
  hero->transform()->SetPosition(door->transform()->position() - Vector3{0, 0.2f, 0});
  dispatcher.driving = true;
  Frames(3);
  ASSERT_TRUE(hero->isDriving()) << name << ": the door trigger did not take the hero";
  dispatcher.accelFwd = 1.0f;
  Seconds(5.0);
  // The vehicle starts unrotated, so driving ahead raises z. An up.y of 0.95 allows a lean of
  // about 18 degrees.
  EXPECT_GT(controller->speed, 40.0f) << name;
  EXPECT_GT(vehicle->transform()->position().z, 25.0f) << name;
  EXPECT_GT(vehicle->transform()->up().y, 0.95f) << name;
}

// The parameter becomes the test's name suffix, so names here must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Content, VehicleTemplates,
                         ::testing::Values("Saloon", "Jeep", "PoliceCar", "GangCar", "Bike", "TrafficCarRed",
                                           "TrafficCarWhite", "TrafficCarNavy", "TrafficBike"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace gc::test
