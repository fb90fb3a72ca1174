// Traffic in the harbour city: 60 traffic cars on wheel colliders and the hero's car, one
// physics step at a time with everything that runs in it, and the traffic logic on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "kits/city/CityGenerator.h"
#include "kits/driving/CarController.h"
#include "kits/driving/Driver.h"
#include "kits/driving/DrivingInputSource.h"
#include "kits/driving/DrivingRegistration.h"
#include "kits/driving/TrafficCar.h"
#include "kits/driving/TrafficManager.h"
#include "kits/driving/VehicleRegistry.h"

namespace {

using namespace gc;

constexpr int kTrafficCars = 60;

// The dispatcher holding the hero's foot on the accelerator.
class HeldThrottle : public DrivingInputSource {
 public:
  DrivingControlMode drivingMode() const override { return DrivingControlMode::touch; }
  float forwardRequest() const override { return 0.6f; }
  float reverseRequest() const override { return 0.0f; }
  float steerRequest() const override { return 0.3f; }
  bool handBrakeRequest() const override { return false; }
  bool shiftRequest() const override { return false; }
  bool drivingRequest() const override { return true; }
  bool jumpRequest() const override { return false; }
  void ClearJumpRequest() override {}
  void SetGetInIndicators(bool) override {}
};

// The city, its traffic filled to 60 cars around the hero, and the hero driving his car.
struct TrafficScene {
  World world;
  HeldThrottle dispatcher;
  TrafficManager* manager = nullptr;

  TrafficScene() {
    Random::InitState(7);
    GameObject::Create("City")->AddComponent<CityGenerator>();
    GameObject* heroCar = Instantiate(Templates::Get("@templates/Saloon"), {0, 0.8f, 250}, Quaternion::identity());
    GameObject* hero = GameObject::Create("Hero");
    hero->SetTag("Player");
    auto* driver = hero->AddComponent<Driver>();

    manager = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
    manager->vehicleTemplates = {Templates::Get("@templates/TrafficCarRed"),
                                 Templates::Get("@templates/TrafficCarWhite"),
                                 Templates::Get("@templates/TrafficCarNavy")};
    manager->density = 1000.0f;
    manager->maxVehicles = kTrafficCars;
    manager->spawnRadius = 260.0f;
    manager->despawnRadius = 400.0f;
    manager->player = hero->transform();
    PlayerLoop::RunFrames(world, 2, 0.02);
    driver->GetIn(heroCar->GetComponent<CarController>(), nullptr);
    PlayerLoop::RunFrames(world, 150, 0.02);  // three seconds: everyone under way
  }
};

void BM_TrafficStep(benchmark::State& state) {
  TrafficScene scene;
  if (scene.manager->vehicleCount() != kTrafficCars) state.SkipWithError("traffic did not fill to 60 cars");
  for (auto _ : state) PlayerLoop::RunFrame(scene.world, 0.02);  // exactly one physics step
  state.counters["cars"] = scene.manager->vehicleCount();
}
BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The traffic's own thinking in one step: the vehicle picture, the manager and every driver.
void BM_TrafficLogic(benchmark::State& state) {
  TrafficScene scene;
  std::vector<TrafficCar*> drivers;
  for (VehicleController* v : scene.manager->vehicles()) drivers.push_back(v->GetComponent<TrafficCar>());
  VehicleRegistry& registry = VehicleRegistry::Of();
  for (auto _ : state) {
    registry.Capture();
    scene.manager->FixedUpdate();
    for (TrafficCar* d : drivers) d->FixedUpdate();
  }
  state.counters["cars"] = double(drivers.size());
}
BENCHMARK(BM_TrafficLogic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gc::RegisterDrivingTypes();
  gc::bench::RunTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  benchmark::Shutdown();
  using gc::bench::PrintFigure;
  using gc::bench::Target;
  PrintFigure("driving.traffic_60_step_ms", times.Seconds("BM_TrafficStep/min_time:3.000") * 1e3, "ms", Target::AtMost,
              1.5);
  PrintFigure("driving.traffic_logic_ms", times.Seconds("BM_TrafficLogic/min_time:2.000") * 1e3, "ms", Target::AtMost,
              0.2);
  return 0;
}
