// One press of the get-in control is one get-in, and the next press one get-out, however long
// the key is held: the sandbox's path (on-screen buttons bound to F that swap as the hero gets
// in) and the plain F key of simple mode.
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "kits/driving/DriverListener.h"
#include "kits/driving/DrivingControls.h"
#include "kits/driving/GameInterface.h"
#include "kits/driving/PlayerDriveInput.h"
#include "kits/touchinput/ButtonHandler.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

class ChangeCount : public Script, public DriverListener {
 public:
  int ins = 0, outs = 0;
  void OnVehicleEntered(Driver&, VehicleController&) override { ++ins; }
  void OnVehicleExited(Driver&, VehicleController&) override { ++outs; }
};

struct PressCase {
  const char* name;
  DrivingControlMode mode;
  double heldSeconds;
};

class DoorPress : public DrivingWorld, public ::testing::WithParamInterface<PressCase> {
 protected:
  void SetUp() override {
    Screen::SetSize(1000, 500);
    Ground();
    hero = Hero({-8.0f, 0.0f, 0.0f});
    car = Car({0, 0.9f, 0});
    counts = CreateWith<ChangeCount>("Counts");
    // The sandbox's panels: GET IN on the hero's, GET OUT on the car's, both on F.
    GameObject* onFoot = Create("PlayerControl");
    GameObject* inCar = Create("CarControl");
    inCar->SetActive(false);
    GameObject* getIn = Button("GetIn", onFoot);
    getIn->SetActive(false);
    Button("GetOut", inCar);
    auto* panels = CreateWith<GameInterface>("Interface");
    panels->playerControl = onFoot;
    panels->carControl = inCar;
    GameObject* controls = Create("Driving Controls");
    controls->SetActive(false);
    auto* dispatcher = controls->AddComponent<DrivingControls>();
    dispatcher->controlMode = GetParam().mode;
    dispatcher->getInVehicle = getIn;
    controls->SetActive(true);
    Seconds(0.5);
    hero->transform()->SetPosition(car->GetComponentInChildren<CarDoor>()->transform()->position() +
                                   Vector3{0, -0.2f, 0});
    Frames(3);
  }
  void TearDown() override { Screen::Reset(); }

  GameObject* Button(const std::string& name, GameObject* panel) {
    GameObject* go = Create(name, panel->transform());
    go->SetActive(false);
    auto* b = go->AddComponent<ButtonHandler>();
    b->buttonName = name;
    b->keyBinding = KeyCode::F;
    b->area = {0.8f, 0.0f, 0.2f, 0.2f};
    go->SetActive(true);
    return go;
  }
  void Press(double seconds) {
    InputEvents::KeyDown(KeyCode::F);
    Seconds(seconds);
    InputEvents::KeyUp(KeyCode::F);
    Seconds(1.0);
  }

  Driver* hero = nullptr;
  CarController* car = nullptr;
  ChangeCount* counts = nullptr;
};

TEST_P(DoorPress, OnePressIsOneChange) {
  Press(GetParam().heldSeconds);
  EXPECT_EQ(counts->ins, 1);
  EXPECT_EQ(counts->outs, 0);
  EXPECT_TRUE(hero->isDriving());
  Press(GetParam().heldSeconds);
  EXPECT_EQ(counts->ins, 1);
  EXPECT_EQ(counts->outs, 1);
  EXPECT_FALSE(hero->isDriving());
}

TEST_P(DoorPress, APressJustAfterAChangeIsNotHeard) {
  InputEvents::KeyDown(KeyCode::F);
  Frames(2);
  InputEvents::KeyUp(KeyCode::F);
  Frames(2);
  ASSERT_TRUE(hero->isDriving());
  Press(1.0 / 60.0);  // within the door's rest after getting in
  if (GetParam().mode == DrivingControlMode::touch) {
    // The on-screen button's request waits for the rest to end, then counts once.
    EXPECT_EQ(counts->outs, 1);
  } else {
    EXPECT_EQ(counts->outs, 0);
    EXPECT_TRUE(hero->isDriving());
  }
  EXPECT_EQ(counts->ins, 1);
}

const PressCase kCases[] = {
    {"TouchOneFrame", DrivingControlMode::touch, 1.0 / 60.0},   {"TouchTap120ms", DrivingControlMode::touch, 0.12},
    {"TouchHalfSecond", DrivingControlMode::touch, 0.5},        {"TouchTwoSeconds", DrivingControlMode::touch, 2.0},
    {"SimpleOneFrame", DrivingControlMode::simple, 1.0 / 60.0}, {"SimpleTap120ms", DrivingControlMode::simple, 0.12},
    {"SimpleTwoSeconds", DrivingControlMode::simple, 2.0},
};
INSTANTIATE_TEST_SUITE_P(Lengths, DoorPress, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

// The pad's triggers and left stick reach the driven vehicle in both modes, over what the
// dispatcher or the keys ask when pushed further.
struct PadCase {
  const char* name;
  DrivingControlMode mode;
  float rightTrigger, leftTrigger, stickX, dispatcherThrottle;
  float throttle, steer;
};

class PadDriving : public DrivingWorld, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadDriving, TriggersAreGasAndBrakeAndTheStickSteers) {
  const PadCase& c = GetParam();
  dispatcher.mode = c.mode;
  dispatcher.accelFwd = c.dispatcherThrottle;
  InputEvents::GamepadConnected(0);
  InputEvents::GamepadAxisMoved(0, GamepadAxis::RightTrigger, c.rightTrigger);
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftTrigger, c.leftTrigger);
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftX, c.stickX);
  Frames(1);
  DriveRequest r = PlayerDriveInput::Read();
  EXPECT_FLOAT_EQ(r.throttle, c.throttle);
  EXPECT_FLOAT_EQ(r.steer, c.steer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadDriving,
    ::testing::Values(PadCase{"TouchGas", DrivingControlMode::touch, 0.8f, 0.0f, 0.0f, 0.0f, 0.8f, 0.0f},
                      PadCase{"TouchBrakeAndStick", DrivingControlMode::touch, 0.0f, 1.0f, -0.6f, 0.0f, -1.0f, -0.6f},
                      // Both pedals: the difference, as a driver feathering them.
                      PadCase{"TouchBothPedals", DrivingControlMode::touch, 0.9f, 0.4f, 0.0f, 0.0f, 0.5f, 0.0f},
                      // Resting triggers and a stick inside its dead zone change nothing.
                      PadCase{"TouchInsideDeadZones", DrivingControlMode::touch, 0.03f, 0.02f, 0.1f, 1.0f, 1.0f, 0.0f},
                      PadCase{"SimpleGas", DrivingControlMode::simple, 1.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.5f},
                      PadCase{"SimpleBrake", DrivingControlMode::simple, 0.0f, 0.7f, 0.0f, 0.0f, -0.7f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gc::test
