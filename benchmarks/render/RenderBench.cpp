#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <ctime>

#include "benchmarks/render/BareBoxes.h"
#include "benchmarks/render/BatchOnlyServer.h"
#include "benchmarks/render/BenchDisplay.h"
#include "benchmarks/render/CityWorld.h"
#include "benchmarks/support/Figure.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/components/Camera.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/context/GraphicsError.h"
#include "engine/render/components/RenderService.h"
#include "engine/render/RenderRegistration.h"

namespace gc::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrameTime = 1.0 / 60.0;
constexpr const char* kChildFlag = "GC_RENDER_BENCH_CHILD";
// Where the crowd is seen from: above the people's street, looking up the lanes of cars.
const Vector3 kCrowdEye{-6, 34, -10};
const Quaternion kCrowdLook = Quaternion::Euler(38, 0, 0);

struct Results {
  double fps = 0, cpuMs = 0;
  double crowdFps = 0, crowdMainMs = 0;
  double bareFps = 0, bareFrames = 0, bareSeconds = 0;
  int drawCalls = 0;
} results;

// The window (or, without a display, the offscreen target) and its renderer.
struct DrawTarget {
  std::unique_ptr<GraphicsContext> context;
  std::unique_ptr<GLRenderer> renderer;
  std::string where;
};

DrawTarget& TheTarget() {
  static BenchDisplay display;
  static DrawTarget target = [] {
    DrawTarget t;
    if (display.available()) {
      try {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        settings.resizable = false;
        t.context = GraphicsContext::CreateWindow(settings);
        t.where =
            "window at " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " under " + display.description();
      } catch (const GraphicsError& e) {
        t.where = std::string("window failed (") + e.what() + ")";
      }
    }
    if (!t.context) {
      t.context = GraphicsContext::CreateOffscreen(kWidth, kHeight);
      t.where = "EGL offscreen (no window: " + (t.where.empty() ? display.description() : t.where) + ")";
    }
    t.renderer = std::make_unique<GLRenderer>(*t.context);
    return t;
  }();
  return target;
}

CityWorld& City() {
  static CityWorld city = [] {
    Screen::SetSize(kWidth, kHeight);
    return CityWorld();
  }();
  return city;
}

// CPU seconds this thread has spent: the main thread's own work and its driver calls, without
// the rasteriser's threads.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct FrameRates {
  double fps = 0, mainMs = 0;  // frames a second, and the main thread's CPU per frame
};

// Whole frames of the city world drawn into the window: scripts, posing, collection, the
// renderer and showing the frame before; `everyFrame` runs before each, outside the timing.
template <class EveryFrame>
FrameRates DrawFrames(benchmark::State& state, EveryFrame&& everyFrame) {
  DrawTarget& target = TheTarget();
  World& world = City().world();
  RenderService::Of(world).SetServer(target.renderer.get());
  // Warm up: first uploads, glyphs and shader compiles stay out of the figure.
  for (int i = 0; i < 10; ++i) {
    PlayerLoop::RunFrame(world, kFrameTime);
  }
  double seconds = 0, mainSeconds = 0;
  for (auto _ : state) {
    everyFrame();
    Clock::time_point start = Clock::now();
    double mainStart = ThreadSeconds();
    target.context->PollEvents([](const WindowEvent&) {});
    PlayerLoop::RunFrame(world, kFrameTime);
    mainSeconds += ThreadSeconds() - mainStart;
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const RenderStats& stats = target.renderer->stats();
  FrameRates rates;
  rates.fps = static_cast<double>(state.iterations()) / seconds;
  rates.mainMs = mainSeconds * 1000.0 / static_cast<double>(state.iterations());
  state.counters["fps"] = rates.fps;
  state.counters["main_cpu_ms"] = rates.mainMs;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["shadow_draws"] = stats.shadowDrawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = stats.triangles;
  state.counters["visible_buildings"] = City().VisibleBuildings(kWidth, kHeight);
  state.counters["visible_people"] = City().VisiblePeople(kWidth, kHeight);
  state.counters["visible_cars"] = City().VisibleCars(kWidth, kHeight);
  state.SetLabel(target.where);
  RenderService::Of(world).SetServer(nullptr);
  return rates;
}

// For scale: the city's 2,000 buildings as bare lit boxes in one instanced draw, from the same
// camera into the same window, timed before and after the city frames so that the host's drift
// during the run falls on both alike.
void BareBoxesFrame(benchmark::State& state) {
  DrawTarget& target = TheTarget();
  BareBoxes boxes(City().buildings());
  Matrix4x4 viewProjection = Camera::main()->ToRenderCamera().ViewProjection(kWidth, kHeight);
  auto frame = [&] {
    boxes.Draw(viewProjection, kWidth, kHeight);
    target.context->SwapBuffers();
  };
  for (int i = 0; i < 10; ++i) frame();
  double seconds = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    frame();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  results.bareFrames += static_cast<double>(state.iterations());
  results.bareSeconds += seconds;
  results.bareFps = results.bareFrames / results.bareSeconds;
  state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
  state.SetLabel(target.where);
}
BENCHMARK(BareBoxesFrame)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);  // before the city

// The city view of the figures, from a camera standing still.
void CityFrame(benchmark::State& state) {
  results.fps = DrawFrames(state, [] {}).fps;
  results.drawCalls = TheTarget().renderer->stats().drawCalls;
}
BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond)->MinTime(4.0);

// The same view from a camera walking sideways at 1.5 m/s, as in play, where the sun's view
// follows the camera; its rate is shown, not a figure. The camera goes back where it stood.
void CityFrameWalking(benchmark::State& state) {
  Transform* camera = Camera::main()->transform();
  Vector3 start = camera->position();
  DrawFrames(state, [&] { camera->SetPosition(camera->position() + Vector3{1.5f * float(kFrameTime), 0, 0}); });
  camera->SetPosition(start);
}
BENCHMARK(CityFrameWalking)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The city from the street, as the hero sees it, with the camera's culling of buildings wholly
// behind nearer ones on (1) and off (0); the rates are shown, not figures.
void CityFrameStreet(benchmark::State& state) {
  City();
  Camera* lens = Camera::main();
  Transform* camera = lens->transform();
  Vector3 start = camera->position();
  Quaternion turn = camera->rotation();
  camera->SetPosition({3, 2, 20});
  camera->SetRotation(Quaternion::Euler(2, 10, 0));
  lens->useOcclusionCulling = state.range(0) != 0;
  DrawFrames(state, [] {});
  lens->useOcclusionCulling = true;
  camera->SetPosition(start);
  camera->SetRotation(turn);
}
BENCHMARK(CityFrameStreet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The crowd: every person and car of the city in view from a street corner above them, as the
// hero's camera sees a busy junction.
void CrowdFrame(benchmark::State& state) {
  City();
  Transform* camera = Camera::main()->transform();
  Vector3 start = camera->position();
  Quaternion turn = camera->rotation();
  camera->SetPosition(kCrowdEye);
  camera->SetRotation(kCrowdLook);
  FrameRates rates = DrawFrames(state, [] {});
  results.crowdFps = rates.fps;
  results.crowdMainMs = rates.mainMs;
  camera->SetPosition(start);
  camera->SetRotation(turn);
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same frames with the renderer's CPU half only (culling and batching of the sun's and the
// camera's views): our own code per frame, without the driver.
void CityFrameCpu(benchmark::State& state) {
  World& world = City().world();
  BatchOnlyServer server(kWidth, kHeight);
  RenderService::Of(world).SetServer(&server);
  for (auto _ : state) PlayerLoop::RunFrame(world, kFrameTime);
  state.counters["instances"] = server.instances();
  state.counters["shadow_instances"] = server.shadowInstances();
  RenderService::Of(world).SetServer(nullptr);
}
BENCHMARK(CityFrameCpu)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BareBoxesFrame)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);  // and after it

// Keeps the CPU benchmark's mean time per iteration as the figure.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.benchmark_name().rfind("CityFrameCpu", 0) == 0) results.cpuMs = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

// Runs this program again with Mesa limited to two threads and reads its rates back.
Results TwoThreadRates(const char* self) {
  std::string command = std::string("LP_NUM_THREADS=2 ") + kChildFlag + "=1 '" + self +
                        "' --benchmark_filter='^(CityFrame|CrowdFrame|BareBoxesFrame)/' --benchmark_color=false "
                        "2>/dev/null";
  Results rates;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return rates;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    std::fputs(line, stdout);
    if (const char* found = std::strstr(line, "child-fps:")) std::sscanf(found, "child-fps: %lf", &rates.fps);
    if (const char* found = std::strstr(line, "child-crowd-fps:"))
      std::sscanf(found, "child-crowd-fps: %lf", &rates.crowdFps);
    if (const char* found = std::strstr(line, "child-bare-fps:"))
      std::sscanf(found, "child-bare-fps: %lf", &rates.bareFps);
  }
  pclose(pipe);
  return rates;
}

// The city frame's cost in bare-box frames when the figure was added (2.15 at Mesa's threads, the
// median of five runs), with 10 % to spare.
constexpr double kCityVsBareLimit = 2.37;

// How the city frame compares with the bare boxes on this machine at this hour.
void PrintScale(const char* threads, double cityFps, double bareFps) {
  if (cityFps <= 0 || bareFps <= 0) return;
  std::printf("for scale (%s): bare boxes %.2f fps, the city frame takes %.2fx as long\n", threads, bareFps,
              bareFps / cityFps);
}

}  // namespace
}  // namespace gc::bench

int main(int argc, char** argv) {
  using namespace gc::bench;
  bool child = std::getenv(kChildFlag) != nullptr;
  benchmark::Initialize(&argc, argv);
  gc::RegisterRenderTypes();
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (child) {
    std::printf("child-fps: %.2f\n", results.fps);
    std::printf("child-bare-fps: %.2f\n", results.bareFps);
    std::printf("child-crowd-fps: %.2f\n", results.crowdFps);
    return 0;
  }
  std::printf("rendered to: %s\n", TheTarget().where.c_str());
  std::printf("== the same city with LP_NUM_THREADS=2\n");
  std::fflush(stdout);
  Results twoThreads = TwoThreadRates(argv[0]);
  PrintScale("Mesa's threads", results.fps, results.bareFps);
  PrintScale("2 threads", twoThreads.fps, twoThreads.bareFps);
  PrintFigure("render.city_fps", results.fps, "fps", Target::AtLeast, 60);
  PrintFigure("render.city_fps_2threads", twoThreads.fps, "fps", Target::AtLeast, 30);
  PrintFigure("render.city_draw_calls", results.drawCalls, "draws", Target::AtMost, 200);
  PrintFigure("render.frame_cpu_ms", results.cpuMs, "ms", Target::AtMost, 2);
  PrintFigure("render.crowd_main_ms", results.crowdMainMs, "ms", Target::AtMost, 3);
  PrintFigure("render.crowd_fps_2threads", twoThreads.crowdFps, "fps", Target::AtLeast, 60);
  // How many bare-box frames one city frame costs, both drawn in this run, so the load of the
  // machine mostly cancels out; the limit is the ratio measured when the figure was added, plus 10 %.
  if (results.fps > 0 && results.bareFps > 0)
    PrintFigure("render.city_vs_bare_boxes", results.bareFps / results.fps, "x", Target::AtMost, kCityVsBareLimit);
  benchmark::Shutdown();
  return 0;
}
