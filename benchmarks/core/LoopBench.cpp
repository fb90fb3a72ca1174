// The player loop's own cost: a frame of 10,000 updating scripts, and routines waking from a
// timed wait.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunTimes.h"
#include "engine/core/CoreRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Script.h"
#include "engine/core/World.h"

namespace {

using namespace gc;

class Spinner : public Script {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
  void FixedUpdate() override { angle -= 0.5f; }
};

class Waiter : public Script {
 public:
  int wakes = 0;
  Routine WaitEachStep() {
    for (;;) {
      // The 1 ms wait is shorter than the timed frame of 1/60 s (about 16.7 ms), so no routine
      // sleeps through a frame. A wait longer than the frame would leave some frames with fewer
      // wakes and break the per-routine division in main.
      co_await WaitForSeconds{0.001f};  // due again next frame
      ++wakes;
    }
  }
};

void BM_Frame10kScripts(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
  // Three frames run before the clock starts, so first-frame work stays out of the figure.
  PlayerLoop::RunFrames(world, 3);
  for (auto _ : state) PlayerLoop::RunFrame(world, 1.0 / 60.0);
}
BENCHMARK(BM_Frame10kScripts)->Unit(benchmark::kMillisecond);

void BM_Routines100k(benchmark::State& state) {
  World world;
  // 1,000 objects with 100 routines each: 100,000 routines that all wake every frame.
  for (int i = 0; i < 1000; ++i) {
    auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
    // All 100 routines of an object share one Waiter, so its wakes count rises by 100 a frame.
    for (int k = 0; k < 100; ++k) w->StartCoroutine(w->WaitEachStep());
  }
  PlayerLoop::RunFrames(world, 3);
  for (auto _ : state) PlayerLoop::RunFrame(world, 1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Routines100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gc::RegisterCoreTypes();
  gc::bench::RunTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  benchmark::Shutdown();
  using gc::bench::PrintFigure;
  using gc::bench::Target;
  PrintFigure("core.frame_10k_scripts_ms", times.Seconds("BM_Frame10kScripts") * 1e3, "ms", Target::AtMost, 0.5);
  // Seconds per frame become nanoseconds per routine: a 10 ms frame is 1e7 ns, and over 100,000
  // routines that is 100 ns, just at the target. The divisor must match the 1,000 x 100 set up
  // above.
  PrintFigure("core.routine_step_ns", times.Seconds("BM_Routines100k") * 1e9 / 100000, "ns", Target::AtMost, 100);
  return 0;
}
