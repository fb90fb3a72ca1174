#pragma once
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/driving/BikeController.h"
#include "kits/driving/CarController.h"
#include "kits/driving/CarDoor.h"
#include "kits/driving/Driver.h"
#include "kits/driving/ThirdPersonControl.h"
#include "kits/driving/DrivingInputSource.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// The game's dispatcher as the kit sees it: plain values a test sets.
class FakeDispatcher : public DrivingInputSource {
 public:
  DrivingControlMode mode = DrivingControlMode::touch;
  float accelFwd = 0, accelBack = 0, steerAmount = 0;
  bool brake = false, shift = false, driving = false, jump = false, flying = false;
  int indicatorChanges = 0;
  bool indicatorsShown = false;

  DrivingControlMode drivingMode() const override { return mode; }
  float forwardRequest() const override { return accelFwd; }
  float reverseRequest() const override { return accelBack; }
  float steerRequest() const override { return steerAmount; }
  bool handBrakeRequest() const override { return brake; }
  bool shiftRequest() const override { return shift; }
  bool drivingRequest() const override { return driving; }
  bool jumpRequest() const override { return jump; }
  void ClearJumpRequest() override { jump = false; }
  void SetGetInIndicators(bool shown) override {
    indicatorsShown = shown;
    ++indicatorChanges;
  }
  bool heroInFlight() const override { return flying; }
};

// A headless world with flat ground and input at rest, and cars built in code the way the
// templates build them.
class DrivingWorld : public TestWorld {
 protected:
  DrivingWorld() { Input::Reset(); }
  ~DrivingWorld() override { Input::Reset(); }

  // Flat ground of 100 m tiles (rays against one huge box lose their precision), `across`
  // tiles wide in X and `along` tiles from z = -100 northwards.
  void Ground(int across = 3, int along = 3) {
    for (int i = 0; i < across; ++i)
      for (int j = 0; j < along; ++j) {
        GameObject* g = Create("Ground");
        g->transform()->SetPosition({(i - (across - 1) * 0.5f) * 100.0f, -0.5f, (j - 1) * 100.0f});
        g->AddComponent<BoxCollider>()->SetSize({100.0f, 1, 100.0f});
      }
  }

  // A 1,200 kg saloon with rear-wheel drive, its wheels at the corners.
  CarController* Car(Vector3 at = {0, 0.9f, 0}, float yaw = 0.0f) {
    GameObject* car = Create("Car");
    car->SetLayer(10);
    car->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
    auto* box = car->AddComponent<BoxCollider>();
    box->SetSize({1.8f, 0.7f, 4.3f});
    box->SetCenter({0, 0.25f, 0});
    car->AddComponent<Rigidbody>()->SetMass(1200.0f);
    for (Vector3 p :
         {Vector3{-0.8f, -0.35f, 1.35f}, {0.8f, -0.35f, 1.35f}, {-0.8f, -0.35f, -1.35f}, {0.8f, -0.35f, -1.35f}}) {
      GameObject* w = Create("Wheel", car->transform());
      w->SetLayer(10);
      w->transform()->SetLocalPosition(p);
      auto* wheel = w->AddComponent<WheelCollider>();
      wheel->SetRadius(0.34f);
      wheel->SetSuspensionDistance(0.2f);
    }
    GameObject* door = Create("Door", car->transform());
    door->SetLayer(2);
    door->transform()->SetLocalPosition({-1.5f, 0.2f, 0.3f});
    auto* trigger = door->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({1.0f, 2.0f, 1.6f});
    door->AddComponent<CarDoor>();
    return car->AddComponent<CarController>();
  }

  // A 220 kg motorbike on two wheels.
  BikeController* Bike(Vector3 at = {0, 0.8f, 0}) {
    GameObject* bike = Create("Bike");
    bike->SetLayer(10);
    bike->transform()->SetPosition(at);
    auto* box = bike->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 0.7f, 1.9f});
    box->SetCenter({0, 0.3f, 0});
    bike->AddComponent<Rigidbody>()->SetMass(220.0f);
    for (float z : {0.72f, -0.72f}) {
      GameObject* w = Create("Wheel", bike->transform());
      w->SetLayer(10);
      w->transform()->SetLocalPosition({0, -0.25f, z});
      auto* wheel = w->AddComponent<WheelCollider>();
      wheel->SetRadius(0.32f);
      wheel->SetSuspensionDistance(0.15f);
      wheel->SetSuspensionSpring({20000.0f, 2500.0f});
    }
    GameObject* rider = Create("Rider", bike->transform());
    auto* controller = bike->AddComponent<BikeController>();
    controller->leanModel = rider->transform();
    return controller;
  }

  // The hero: a capsule on a body on the hero layer, with the on-foot control and the driver.
  Driver* Hero(Vector3 at) {
    GameObject* hero = Create("Hero");
    hero->SetLayer(11);
    hero->SetTag("Player");
    hero->transform()->SetPosition(at);
    auto* capsule = hero->AddComponent<CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    capsule->SetCenter({0, 0.9f, 0});
    hero->AddComponent<Rigidbody>()->SetMass(80.0f);
    hero->AddComponent<ThirdPersonControl>();
    return hero->AddComponent<Driver>();
  }

  // Runs physics steps (fixed 0.02 s) by whole frames.
  void Drive(double seconds) { Seconds(seconds); }

  FakeDispatcher dispatcher;
};

}  // namespace gc::test
