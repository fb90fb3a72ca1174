// One city step (physics, wheels, walkers, rays, events) through the engine and through bare
// Bullet and DetourCrowd, and the cost of one 100 m ray in that city.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "benchmarks/physics/BareCity.h"
#include "benchmarks/physics/EngineCity.h"
#include "benchmarks/support/Figure.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"

namespace gc::bench {
namespace {

constexpr int kBuildings = 2000, kProps = 300, kCars = 40;
constexpr int kWarmSteps = 100;  // let the dropped props land first
constexpr int kTimedSteps = 1000;

const CityLayout& Layout() {
  static CityLayout layout = CityLayout::Make(kBuildings, kProps, kCars, 7);
  return layout;
}

std::map<std::string, double> figures;

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// The cities take turns in short runs of steps, each step timed alone: a run is long enough
// for a world to find its own data in the caches again, as a game's only world does, and short
// enough that a busy machine slows both alike; the medians shrug off the steps another process
// interrupted.
constexpr int kTurnSteps = 25;

void StepCities(benchmark::State& state) {
  EngineCity engine(Layout());
  BareCity bare(Layout());
  for (int step = 0; step < kWarmSteps; ++step) {
    engine.Step(step);
    bare.Step(step);
  }
  std::vector<double> engineMs, bareMs;
  auto timed = [](auto& city, int step, std::vector<double>& ms) {
    auto start = std::chrono::steady_clock::now();
    city.Step(step);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  };
  int step = kWarmSteps;
  for (auto _ : state) {
    for (int s = 0; s < kTurnSteps; ++s) timed(engine, step + s, engineMs);
    for (int s = 0; s < kTurnSteps; ++s) timed(bare, step + s, bareMs);
    step += kTurnSteps;
  }
  figures["engine_step_ms"] = Median(engineMs);
  figures["bare_step_ms"] = Median(bareMs);
  state.counters["engine_median_ms"] = figures["engine_step_ms"];
  state.counters["bare_median_ms"] = figures["bare_step_ms"];
  state.counters["events"] = double(engine.eventCount());
}

void RayInCity(benchmark::State& state) {
  EngineCity city(Layout());
  for (int step = 0; step < kWarmSteps; ++step) city.Step(step);
  std::vector<double> times;
  int index = 0, hits = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bool hit = city.CastRay(index++);
    benchmark::DoNotOptimize(hit);
    hits += hit;
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  figures["ray_us"] = times[times.size() / 2];
  state.counters["hit_ratio"] = double(hits) / double(index);
}

BENCHMARK(StepCities)
    ->Name("city_step/engine_and_bare")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedSteps / kTurnSteps);
BENCHMARK(RayInCity)->Name("ray_100m/engine")->Unit(benchmark::kMicrosecond)->Iterations(50000);

}  // namespace
}  // namespace gc::bench

int main(int argc, char** argv) {
  using namespace gc::bench;
  benchmark::Initialize(&argc, argv);
  gc::RegisterPhysicsTypes();
  gc::RegisterNavigationTypes();
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto has = [](const char* name) { return figures.count(name) > 0; };
  if (has("engine_step_ms")) {
    PrintFigure("physics.city_step_ms", figures["engine_step_ms"], "ms", Target::AtMost, 4);
    PrintFigure("physics.bare_city_step_ms", figures["bare_step_ms"], "ms", Target::AtMost, 4);
    PrintFigure("physics.overhead_ratio", figures["engine_step_ms"] / figures["bare_step_ms"], "x", Target::AtMost,
                1.25);
  }
  if (has("ray_us")) PrintFigure("physics.ray_us", figures["ray_us"], "us", Target::AtMost, 5);
  return 0;
}
