/*
 * Times the building of a city's navigation mesh, cold and from a cache folder, and the stepping
 * of crowds of 300 and 3,000 walkers, both through NavCrowd and through DetourCrowd directly. The
 * benchmarks keep their own clock and append results to one shared map, from which the closing
 * figures take medians once all runs are over. The geometry and the mesh that the crowds walk on
 * are built on first use and then shared.
 */
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/navigation/BenchCity.h"
#include "benchmarks/support/BareCrowd.h"
#include "benchmarks/support/Figure.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationRegistration.h"

namespace gc::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
// At 0.02 s a step, the crowds walk for 2 simulated seconds before the 5 measured ones.
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 250;
constexpr int kRepetitions = 3;
// Walkers patrol: each next target is a random mesh point this far around them at most.
constexpr float kPatrolRadius = 40.0f;

// Every run of each measurement, for the median printed at the end.
std::map<std::string, std::vector<double>> runs;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Needs at least one value, which PrintFigures makes sure of before calling. For an even count it
// takes the upper middle one: of ten values, the sixth smallest.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

const NavGeometry& City() {
  static const NavGeometry city = BenchCity();
  return city;
}

NavMesh& CityMesh() {
  static const std::unique_ptr<NavMesh> mesh = NavMeshBuilder().Build(City());
  return *mesh;
}

Vector3 RandomCityPoint() {
  Vector3 p;
  CityMesh().RandomPoint(p);
  return p;
}

// When no point is found the walker's own position is returned, so it has arrived at once and the
// next retarget tries again.
Vector3 PatrolTarget(Vector3 from) {
  Vector3 p;
  return CityMesh().RandomPointInCircle(from, kPatrolRadius, p) ? p : from;
}

void BuildCold(benchmark::State& state) {
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    auto mesh = NavMeshBuilder().Build(City());
    // The clock is read before the mesh is destroyed, so freeing it is not part of the recorded
    // time.
    runs["build_cold_s"].push_back(Seconds(Clock::now() - start));
    state.counters["polygons"] = mesh->polygonCount();
    state.counters["tiles"] = mesh->tileCount();
  }
}

void BuildCached(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's cache.
  const auto folder = std::filesystem::temp_directory_path() / ("gc_navbench_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  NavMeshBuilder builder;
  // This untimed build fills the emptied folder, so the passes below can load from it; the check
  // in the loop stops the figure from quietly measuring a full build.
  builder.BuildCached(City(), folder);
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    auto mesh = builder.BuildCached(City(), folder);
    runs["build_cached_ms"].push_back(1000.0 * Seconds(Clock::now() - start));
    if (!mesh->loadedFromCache()) state.SkipWithError("the cache was not used");
  }
  std::filesystem::remove_all(folder);
}

// One walking crowd: `retarget` runs untimed before each step, `step` is the timed part.
struct Walker {
  std::function<void()> retarget;
  std::function<void()> step;
  double milliseconds = 0.0;
};

// Steps the walkers in turn, so a change of machine load strikes them alike and none finds
// the caches warmed by its own last step (in a game, physics and drawing run in between).
// Records the mean milliseconds per step of each under its name.
void WalkTogether(benchmark::State& state, std::vector<std::pair<std::string, Walker*>> walkers) {
  for (int i = 0; i < kWarmUpSteps; ++i)
    for (auto& [name, w] : walkers) w->retarget(), w->step();
  for (auto _ : state) {
    for (auto& [name, w] : walkers) {
      w->retarget();
      Clock::time_point start = Clock::now();
      w->step();
      w->milliseconds += 1000.0 * Seconds(Clock::now() - start);
    }
  }
  // Each repetition adds one mean per crowd, so the printed median is taken over three means. The
  // total is right only because a Walker starts at zero and is used for one run.
  for (auto& [name, w] : walkers) runs[name].push_back(w->milliseconds / static_cast<double>(state.iterations()));
}

// Our crowd the way the game drives it: every walker names its destination every step and
// patrols on to a new random point when it gets there.
class OurCrowd {
 public:
  explicit OurCrowd(int count) : crowd_(CityMesh()) {
    for (int i = 0; i < count; ++i) {
      agents_.push_back(crowd_.AddAgent(RandomCityPoint()));
      targets_.push_back(PatrolTarget(crowd_.position(agents_.back())));
    }
    // Both functions hold a pointer to this object, so an OurCrowd has to stay where it was built;
    // a copy or a move would leave them pointing at the old one.
    walker.retarget = [this] {
      for (size_t i = 0; i < agents_.size(); ++i) {
        Vector3 here = crowd_.position(agents_[i]);
        if (Vector3::Distance(here, crowd_.destination(agents_[i])) < 1.0f) targets_[i] = PatrolTarget(here);
      }
    };
    walker.step = [this] {
      // Naming the destinations is inside the timed step, because the game pays for it every step
      // too.
      for (size_t i = 0; i < agents_.size(); ++i) crowd_.SetDestination(agents_[i], targets_[i]);
      crowd_.Update(kStep);
    };
  }
  Walker walker;

 private:
  NavCrowd crowd_;
  std::vector<NavAgentId> agents_;
  std::vector<Vector3> targets_;
};

// Bare DetourCrowd with the same walkers, settings and patrols, for comparison.
class BareCrowd {
 public:
  explicit BareCrowd(int count) : crowd_(dtAllocCrowd()) {
    NavMesh& mesh = CityMesh();
    // The capacity equals the number of walkers, and a fresh crowd hands out slots from 0 upwards.
    // That is why the loops below can use 0 to count - 1 as agent indices.
    crowd_->init(count, mesh.settings().agentRadius, &mesh.detourMesh());
    ConfigureBareCrowd(*crowd_, kAllWalkableNavFlags);
    dtCrowdAgentParams params = BareWalkerParams(6.0f);
    for (int i = 0; i < count; ++i) {
      Vector3 p = RandomCityPoint();
      // Detour reads three floats from this address, so x, y and z must lie next to each other in
      // Vector3.
      int index = crowd_->addAgent(&p.x, &params);
      WalkTo(index, PatrolTarget(Position(index)));
    }
    walker.retarget = [this, count] {
      for (int i = 0; i < count; ++i) {
        // This is the target after snapping to the mesh, a point the walker can reach, and not the
        // raw point that was asked for.
        const float* target = crowd_->getAgent(i)->targetPos;
        if (Vector3::Distance(Position(i), {target[0], target[1], target[2]}) < 1.0f)
          WalkTo(i, PatrolTarget(Position(i)));
      }
    };
    // The timed part is the crowd update alone; polygon lookups and move requests happen in
    // retarget, outside the clock.
    walker.step = [this] { crowd_->update(kStep, nullptr); };
  }
  ~BareCrowd() { dtFreeCrowd(crowd_); }
  Walker walker;

 private:
  Vector3 Position(int index) {
    const float* p = crowd_->getAgent(index)->npos;
    return {p[0], p[1], p[2]};
  }
  void WalkTo(int index, Vector3 target) {
    // Half sizes of the search box: 4 m to each side and 8 m up and down.
    const float extents[3] = {4, 8, 4};
    NavMesh& mesh = CityMesh();
    Vector3 snapped;
    dtPolyRef ref = 0;
    // A move request needs the polygon as well as the point. If none lies in the box, ref stays 0
    // and the crowd turns the request down.
    mesh.detourQuery().findNearestPoly(&target.x, extents, &mesh.filter(), &ref, &snapped.x);
    crowd_->requestMoveTarget(index, ref, &snapped.x);
  }
  dtCrowd* crowd_;
};

void CrowdWalk(benchmark::State& state) {
  // Reseeding makes each repetition draw the same starts and targets, as long as the crowds are
  // built in the same order.
  Random::InitState(99);
  OurCrowd ours300(300), ours3000(3000);
  BareCrowd bare300(300), bare3000(3000);
  WalkTogether(state, {{"navcrowd_300", &ours300.walker},
                       {"navcrowd_3000", &ours3000.walker},
                       {"bare_300", &bare300.walker},
                       {"bare_3000", &bare3000.walker}});
}

BENCHMARK(BuildCold)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildCached)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdWalk)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

void PrintFigures() {
  // The lookup uses count because runs[name] would insert an empty entry, and the median of that
  // has no element to read. A filtered run therefore prints just the figures it measured.
  auto has = [](const char* name) { return runs.count(name) > 0; };
  auto median = [](const char* name) { return Median(runs[name]); };
  // Ten times the walkers would cost 10x if time grew in step with their number, so 12 leaves a
  // fifth on top. For example, 0.5 ms and 5.5 ms give 11.
  if (has("navcrowd_300") && has("navcrowd_3000"))
    PrintFigure("nav.agents_3000_vs_300", median("navcrowd_3000") / median("navcrowd_300"), "x", Target::AtMost, 12);
  if (has("build_cold_s")) PrintFigure("nav.build_cold_s", median("build_cold_s"), "s", Target::AtMost, 2);
  if (has("build_cached_ms")) PrintFigure("nav.build_cached_ms", median("build_cached_ms"), "ms", Target::AtMost, 50);
  if (has("bare_300")) PrintFigure("nav.crowd_300_ms", median("bare_300"), "ms", Target::AtMost, 4);
  if (has("navcrowd_300")) PrintFigure("nav.navcrowd_300_ms", median("navcrowd_300"), "ms", Target::AtMost, 4);
  if (has("navcrowd_300") && has("bare_300"))
    PrintFigure("nav.navcrowd_vs_bare_300", median("navcrowd_300") / median("bare_300"), "x", Target::AtMost, 1.5);
  if (has("bare_300") && has("bare_3000"))
    PrintFigure("nav.crowd_3000_vs_300", median("bare_3000") / median("bare_300"), "x", Target::AtMost, 12);
}

}  // namespace
}  // namespace gc::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gc::RegisterNavigationTypes();
  // Initialize has already taken out the flags it knows, so whatever is left is a mistyped
  // argument and ends the program.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gc::bench::PrintFigures();
  return 0;
}
