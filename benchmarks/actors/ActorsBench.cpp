// The gameplay city with its people: 80 civilians, 25 robots, 10 gunmen, 4 runners, 60 traffic
// vehicles, the army base's 2 air strikes (hunting the hero) and 8 charges, and the hero, one
// whole headless frame at a time (scripts, physics, navigation, animation, audio, interface;
// nothing is rasterised), and the 105 walkers' navigation step against bare DetourCrowd moving
// the same walkers to the same places in the same run.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "benchmarks/support/BareCrowd.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/actors/ActorRegistration.h"
#include "game/actors/AirStrike.h"
#include "game/frontend/FrontendRegistration.h"
#include "game/services/ServicesRegistration.h"
#include "game/actors/CiviliansAI.h"
#include "game/actors/EnemyFireGrounded1.h"
#include "game/actors/EnemyRobotShooter.h"
#include "game/actors/SpookyRunner.h"
#include "game/actors/TNT.h"
#include "game/session/DataHolderScript.h"
#include "game/session/GameManager.h"
#include "game/vehicles/VehicleRegistration.h"
#include "kits/city/CityRegistration.h"
#include "kits/fade/FadeRegistration.h"
#include "kits/touchinput/TouchInputRegistration.h"
#include "kits/driving/TrafficManager.h"

namespace {

using namespace gc;
using Clock = std::chrono::steady_clock;

constexpr int kRobots = 25;
constexpr int kTrafficVehicles = 60;
constexpr double kFrame = 1.0 / 60.0;

// Level 0 of the gameplay scene started with its briefing dismissed, the robots brought up to 25
// along the sidewalks near the hero, the traffic filled to 60, and a hero who cannot die (so the
// robots keep fighting and the mission never ends), run for ten seconds so everyone is under way.
struct CityScene {
  World world;
  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();

  CityScene() {
    Random::InitState(7);
    PlayerPrefs::slot().Use(prefs.get());
    DataHolderScript::CurrLevelIndex = 0;
    LaunchOptions::current().level = 0;  // straight into the mission, as "--level 0" starts it
    LaunchOptions::current().straightToMission = true;
    if (!SceneManager::LoadSceneNow("GamePlay")) throw std::runtime_error("the gameplay scene did not load");
    auto* traffic = FindObjectOfType<TrafficManager>();
    if (!traffic) throw std::runtime_error("the gameplay scene has no traffic");
    traffic->maxVehicles = kTrafficVehicles;
    traffic->density = 1000.0f;
    PlayerLoop::RunFrames(world, 30, kFrame);
    GameManager* game = GameManager::Instance();
    if (!game) throw std::runtime_error("the gameplay scene has no mission controller");
    game->FirstInstuctionPanelOff();
    game->playerHealth = 1e9f;
    GameObject* robot = Templates::Get("@templates/Robot");
    for (int i = static_cast<int>(FindObjectsOfType<EnemyRobotShooter>().size()); i < kRobots; ++i) {
      float side = i % 2 ? 7.5f : -7.5f;
      Instantiate(robot, {side, 0.15f, 60.0f + 6.0f * static_cast<float>(i)}, Quaternion::identity());
    }
    // The army base's two air strikes hunt the hero from the start, as they do once he is inside.
    GameObject* hero = GameObject::Find("Hero");
    if (!hero) throw std::runtime_error("the gameplay scene has no hero");
    for (AirStrike* strike : FindObjectsOfType<AirStrike>()) strike->setTarget(hero->transform());
    BringTheGangsIn();
    PlayerLoop::RunFrames(world, 600, kFrame);
  }

  // The open city's gunmen moved to both sidewalks within range of the hero, so they fire and
  // play their actions, and its runners close enough to him to bolt.
  static void BringTheGangsIn() {
    float i = 0.0f;
    for (EnemyFireGrounded1* gunman : FindObjectsOfType<EnemyFireGrounded1>()) {
      gunman->transform()->SetPosition({static_cast<int>(i) % 2 ? 7.5f : -7.5f, 0.15f, 64.0f + 3.0f * i});
      i += 1.0f;
    }
    float j = 0.0f;
    for (SpookyRunner* runner : FindObjectsOfType<SpookyRunner>()) {
      runner->transform()->SetPosition({-4.5f + 3.0f * j, 0.15f, 62.0f});
      j += 1.0f;
    }
  }
  ~CityScene() { PlayerPrefs::slot().Use(nullptr); }

  int Count(bool robots) const {
    return static_cast<int>(robots ? FindObjectsOfType<EnemyRobotShooter>().size()
                                   : FindObjectsOfType<CiviliansAI>().size());
  }
};

CityScene& Scene() {
  static CityScene scene;
  return scene;
}

void BM_CityFrame(benchmark::State& state) {
  CityScene& scene = Scene();
  for (auto _ : state) PlayerLoop::RunFrame(scene.world, kFrame);
  state.counters["civilians"] = scene.Count(false);
  state.counters["robots"] = scene.Count(true);
  state.counters["gunmen"] = static_cast<double>(FindObjectsOfType<EnemyFireGrounded1>().size());
  state.counters["runners"] = static_cast<double>(FindObjectsOfType<SpookyRunner>().size());
  state.counters["vehicles"] = static_cast<double>(FindObjectOfType<TrafficManager>()->vehicleCount());
  state.counters["air_strikes"] = static_cast<double>(FindObjectsOfType<AirStrike>().size());
  state.counters["charges"] = static_cast<double>(FindObjectsOfType<TNT>().size());
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Bare DetourCrowd holding a copy of the scene's walkers: the same places, settings and
// destinations, so one update of it is the work of ours without our layer.
class BareCopy {
 public:
  BareCopy(NavMesh& mesh, const std::vector<NavMeshAgent*>& agents) : mesh_(mesh), crowd_(dtAllocCrowd()) {
    crowd_->init(static_cast<int>(agents.size()), mesh.settings().agentRadius, &mesh.detourMesh());
    bench::ConfigureBareCrowd(*crowd_, kAllWalkableNavFlags);
    for (NavMeshAgent* a : agents) {
      dtCrowdAgentParams params = bench::BareWalkerParams(6.0f);
      params.radius = a->radius();
      params.maxSpeed = a->speed();
      Vector3 at = a->nextPosition();
      int index = crowd_->addAgent(&at.x, &params);
      Vector3 to = a->destination();
      const float extents[3] = {4, 8, 4};
      Vector3 snapped;
      dtPolyRef ref = 0;
      mesh.detourQuery().findNearestPoly(&to.x, extents, &mesh.filter(), &ref, &snapped.x);
      crowd_->requestMoveTarget(index, ref, &snapped.x);
    }
  }
  ~BareCopy() { dtFreeCrowd(crowd_); }
  void Step() { crowd_->update(0.02f, nullptr); }

 private:
  NavMesh& mesh_;
  dtCrowd* crowd_;
};

double oursMs = 0.0, bareMs = 0.0;

// The two step in turn, so a change of the machine's load strikes them alike.
void BM_CrowdVsBare(benchmark::State& state) {
  CityScene& scene = Scene();
  (void)scene;
  NavMeshSurface& surface = NavMeshSurface::Of();
  std::vector<NavMeshAgent*> agents;
  for (NavMeshAgent* a : FindObjectsOfType<NavMeshAgent>())
    if (a->isActiveAndEnabled() && a->isOnNavMesh()) agents.push_back(a);
  BareCopy bare(surface.navMesh(), agents);
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    surface.Step();
    Clock::time_point mid = Clock::now();
    bare.Step();
    Clock::time_point end = Clock::now();
    ours += std::chrono::duration<double, std::milli>(mid - start).count();
    theirs += std::chrono::duration<double, std::milli>(end - mid).count();
  }
  oursMs = ours / static_cast<double>(state.iterations());
  bareMs = theirs / static_cast<double>(state.iterations());
  state.counters["walkers"] = static_cast<double>(agents.size());
  state.counters["ours_ms"] = oursMs;
  state.counters["bare_ms"] = bareMs;
}
BENCHMARK(BM_CrowdVsBare)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace

int main(int argc, char** argv) {
  // The modules the gameplay scene's objects come from.
  gc::RegisterAudioTypes();
  gc::RegisterRenderTypes();
  gc::ui::RegisterUiTypes();
  gc::RegisterTouchInputTypes();
  gc::RegisterFadeTypes();
  gc::RegisterCityTypes();
  gc::RegisterVehicleTypes();
  gc::RegisterActorTypes();
  gc::RegisterFrontendTypes();
  gc::RegisterServicesTypes();
  benchmark::Initialize(&argc, argv);
  gc::bench::RunTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  benchmark::Shutdown();
  using gc::bench::PrintFigure;
  using gc::bench::Target;
  PrintFigure("actors.city_frame_ms", times.Seconds("BM_CityFrame/min_time:3.000") * 1e3, "ms", Target::AtMost, 4.0);
  if (bareMs > 0.0) PrintFigure("actors.crowd_vs_bare", oursMs / bareMs, "x", Target::AtMost, 1.3);
  return 0;
}
