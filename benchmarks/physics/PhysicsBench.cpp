// The physics of one city step through the engine and through bare Bullet, and the cost of one
// 100 m ray in that city.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "benchmarks/physics/BareCity.h"
#include "benchmarks/physics/EngineCity.h"
#include "benchmarks/support/Figure.h"

namespace gc::bench {
namespace {

constexpr int kBuildings = 2000, kProps = 300, kCars = 40;
constexpr int kWarmSteps = 100;  // let the dropped props land first
constexpr int kTimedSteps = 1000;

const CityLayout& Layout() {
  static CityLayout layout = CityLayout::Make(kBuildings, kProps, kCars, 7);
  return layout;
}

template <class City>
void StepCity(benchmark::State& state) {
  City city(Layout());
  int step = 0;
  for (; step < kWarmSteps; ++step) city.Step(step);
  for (auto _ : state) city.Step(step++);
  state.counters["events"] = double(city.eventCount());
}

std::map<std::string, double> figures;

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

BENCHMARK(StepCity<EngineCity>)->Name("city_step/engine")->Unit(benchmark::kMillisecond)->Iterations(kTimedSteps);
BENCHMARK(StepCity<BareCity>)->Name("city_step/bare_bullet")->Unit(benchmark::kMillisecond)->Iterations(kTimedSteps);
BENCHMARK(RayInCity)->Name("ray_100m/engine")->Unit(benchmark::kMicrosecond)->Iterations(50000);

// Keeps each run's mean time per iteration, in milliseconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration)
        figures[r.run_name.function_name] = r.real_accumulated_time * 1e3 / double(r.iterations);
  }
};

}  // namespace
}  // namespace gc::bench

int main(int argc, char** argv) {
  using namespace gc::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  auto has = [](const char* name) { return figures.count(name) > 0; };
  if (has("city_step/engine")) PrintFigure("physics.city_step_ms", figures["city_step/engine"], "ms", Target::AtMost, 4);
  if (has("ray_us")) PrintFigure("physics.ray_us", figures["ray_us"], "us", Target::AtMost, 5);
  if (has("city_step/bare_bullet")) PrintFigure("physics.bare_city_step_ms", figures["city_step/bare_bullet"], "ms", Target::AtMost, 4);
  if (has("city_step/engine") && has("city_step/bare_bullet"))
    PrintFigure("physics.overhead_ratio", figures["city_step/engine"] / figures["city_step/bare_bullet"], "x",
                Target::AtMost, 1.25);
  return 0;
}
