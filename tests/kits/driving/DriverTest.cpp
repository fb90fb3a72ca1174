/*
 * Follows a hero as he gets into a car and out of it again, by the dispatcher's flag, by the F
 * key, by direct calls and when the car is destroyed. The fixture stands him away from the car,
 * and the tests move him into the door's trigger, run frames and then check his state, the two
 * cameras and the logged notices. The frames matter: triggers and input take effect as the world
 * runs.
 */
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "kits/driving/DriverListener.h"
#include "kits/driving/HeroCamera.h"
#include "kits/driving/VehicleCamera.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

// Writes down every notice of the driver.
class NoticeLog : public Script, public DriverListener {
 public:
  std::vector<std::string> notices;
  void OnVehicleEntered(Driver&, VehicleController& v) override { notices.push_back("in " + v.gameObject()->name()); }
  void OnVehicleExited(Driver&, VehicleController& v) override { notices.push_back("out " + v.gameObject()->name()); }
};

class Boarding : public DrivingWorld {
 protected:
  void SetUp() override {
    Ground();
    // The hero first: his Update runs before the car's in a frame, the order in which one
    // key press could both get him in and out.
    hero = Hero({-8.0f, 0.0f, 0.0f});
    car = Car({0, 0.9f, 0});
    log = CreateWith<NoticeLog>("Listener");
    GameObject* camera = Create("Camera");
    heroCamera = camera->AddComponent<HeroCamera>();
    heroCamera->target = hero->transform();
    vehicleCamera = camera->AddComponent<VehicleCamera>();
    // Both cameras share one object, so one must start disabled; getting in and out is then
    // expected to swap which of them is enabled.
    vehicleCamera->SetEnabled(false);
    Seconds(0.5);
  }
  void StandAtDoor() {
    // Puts him straight into the trigger without walking. His origin is at his feet, 0.9 m below
    // the capsule's centre, and the frames that follow let the overlap be noticed.
    hero->transform()->SetPosition(car->GetComponentInChildren<CarDoor>()->transform()->position() +
                                   Vector3{0, -0.2f, 0});
    Frames(3);
  }
  void WalkAway() {
    hero->transform()->SetPosition({-8.0f, 0.0f, 0.0f});
    Frames(3);
  }

  CarController* car = nullptr;
  Driver* hero = nullptr;
  NoticeLog* log = nullptr;
  HeroCamera* heroCamera = nullptr;
  VehicleCamera* vehicleCamera = nullptr;
};

TEST_F(Boarding, IndicatorsShowInsideTheDoorTriggerOnly) {
  EXPECT_FALSE(dispatcher.indicatorsShown);
  StandAtDoor();
  EXPECT_TRUE(dispatcher.indicatorsShown);
  EXPECT_EQ(hero->door(), car->GetComponentInChildren<CarDoor>());
  WalkAway();
  EXPECT_FALSE(dispatcher.indicatorsShown);
  EXPECT_EQ(hero->door(), nullptr);
  // The fake counts calls, not changes of value, so 2 means one call to show and one to hide, with
  // no repeats while he stood there.
  EXPECT_EQ(dispatcher.indicatorChanges, 2);
}

TEST_F(Boarding, TouchGetsInAndOutByTheDrivingFlag) {
  // The flag is a state and not a press: raised here, it still takes effect once he reaches the
  // door.
  dispatcher.driving = true;  // away from any door it does nothing
  Frames(5);
  EXPECT_FALSE(hero->isDriving());
  StandAtDoor();
  EXPECT_TRUE(hero->isDriving());
  EXPECT_EQ(hero->enteredVehicle(), car);
  EXPECT_FALSE(hero->gameObject()->activeSelf()) << "he is away while he drives";
  EXPECT_FALSE(dispatcher.indicatorsShown);
  EXPECT_TRUE(car->isPlayerDriven());
  EXPECT_TRUE(vehicleCamera->enabled());
  EXPECT_FALSE(heroCamera->enabled());
  EXPECT_EQ(vehicleCamera->target.get(), car->transform());

  dispatcher.accelFwd = 1.0f;
  Seconds(3.0);
  dispatcher.accelFwd = 0.0f;
  dispatcher.brake = true;
  Seconds(4.0);
  dispatcher.driving = false;
  Frames(2);
  EXPECT_FALSE(hero->isDriving());
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_FALSE(car->isPlayerDriven());
  // Read after the car has braked, as the exit point moves with the car. Its height is replaced by
  // 0, the ground his feet stand on.
  Vector3 door = car->GetComponentInChildren<CarDoor>()->ExitPosition();
  EXPECT_LT(Vector3::Distance(hero->transform()->position(), {door.x, 0.0f, door.z}), 0.6f) << "out beside the door";
  EXPECT_GT(car->transform()->position().z, 5.0f) << "the car was driven";
  EXPECT_TRUE(heroCamera->enabled());
  EXPECT_FALSE(vehicleCamera->enabled());
  EXPECT_EQ(log->notices, (std::vector<std::string>{"in Car", "out Car"}));
}

TEST_F(Boarding, SimpleGetsInAndOutByTheFKey) {
  dispatcher.mode = DrivingControlMode::simple;
  StandAtDoor();
  EXPECT_FALSE(hero->isDriving()) << "the driving flag means nothing in simple mode";
  InputEvents::KeyDown(KeyCode::F);
  Frames(1);
  InputEvents::KeyUp(KeyCode::F);
  Frames(3);
  EXPECT_TRUE(hero->isDriving()) << "the same press must not also get him out";
  // Waits out the door's rest after getting in; in simple mode a press during that time is
  // ignored.
  Seconds(hero->doorRestSeconds);
  InputEvents::KeyDown(KeyCode::F);
  Frames(1);
  InputEvents::KeyUp(KeyCode::F);
  Frames(1);
  EXPECT_FALSE(hero->isDriving());
  EXPECT_TRUE(hero->gameObject()->activeInHierarchy());
}

TEST_F(Boarding, HeroStepsOutWhenHisVehicleGoesAway) {
  dispatcher.driving = true;
  StandAtDoor();
  ASSERT_TRUE(hero->isDriving());
  // The car pointer must not be used after this. The log reads the vehicle's name inside the
  // notice, so the notice has to come while the object still exists.
  Object::Destroy(car->gameObject());
  Frames(2);
  EXPECT_FALSE(hero->isDriving());
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_LT(Vector3::Distance(hero->transform()->position(), {0, 0, 0}), 1.0f);
  EXPECT_EQ(log->notices.back(), "out Car");
}

TEST_F(Boarding, AHemmedInDoorSendsHimOutTheOtherSide) {
  GameObject* wall = Create("Wall");
  // The wall fills x from -2.0 to -1.6, right beside the door at x = -1.5, so the left side has no
  // room. The car's own side is at x = 0.9, and an x above 1 means he came out on the right.
  wall->transform()->SetPosition({-1.8f, 1.0f, 0.0f});
  wall->AddComponent<BoxCollider>()->SetSize({0.4f, 2.0f, 6.0f});
  Frames(2);
  ASSERT_TRUE(hero->GetIn(car, car->GetComponentInChildren<CarDoor>()));
  hero->GetOut();
  EXPECT_GT(hero->transform()->position().x, 1.0f);
}

}  // namespace
}  // namespace gc::test
