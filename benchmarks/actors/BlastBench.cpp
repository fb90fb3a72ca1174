// One police car blowing up among ten loose crates: its Blast2 hit to zero, the wreck and its
// explosion made, the explosion pushing the crates, and the rest of that frame (physics,
// scripts, particles), headless.
#include <benchmark/benchmark.h>

#include <vector>

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/actors/ActorRegistration.h"
#include "game/actors/Blast2.h"

namespace {

using namespace gc;

constexpr int kBodies = 10;
constexpr double kFrame = 1.0 / 60.0;

// Flat ground, the city's police car parked on it and ten 1 kg crates in a ring 3 m round it.
struct Yard {
  World world;
  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  Ref<Blast2> car;
  std::vector<Ref<Rigidbody>> crates;

  Yard() {
    Random::InitState(11);
    PlayerPrefs::slot().Use(prefs.get());
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    PlayerLoop::RunFrames(world, 2, kFrame);
  }
  ~Yard() { PlayerPrefs::slot().Use(nullptr); }

  void Set() {
    car = Instantiate(Templates::Get("@templates/CityPoliceCar"), {0, 0.9f, 0}, Quaternion::identity())
              ->GetComponent<Blast2>();
    crates.clear();
    for (int i = 0; i < kBodies; ++i) {
      float a = 6.2831853f * static_cast<float>(i) / kBodies;
      GameObject* crate = GameObject::Create("Crate");
      crate->transform()->SetPosition({3.0f * std::cos(a), 0.25f, 3.0f * std::sin(a)});
      crate->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
      crates.emplace_back(crate->AddComponent<Rigidbody>());
    }
    PlayerLoop::RunFrames(world, 30, kFrame);  // everyone settled and asleep
  }
  int Pushed() const {
    int n = 0;
    for (const Ref<Rigidbody>& c : crates) n += c && c->velocity().magnitude() > 0.5f ? 1 : 0;
    return n;
  }
  void Clear() {
    world.ForEachLiveObject([](GameObject* go) {
      if (!go->transform()->parent() && go->name() != "Ground") Object::Destroy(go);
    });
    PlayerLoop::RunFrames(world, 1, kFrame);
  }
};

int pushed = 0;

void BM_Blast2Frame(benchmark::State& state) {
  Yard yard;
  for (auto _ : state) {
    state.PauseTiming();
    yard.Set();
    state.ResumeTiming();
    yard.car->GetDamage(500.0f, yard.car->gameObject());
    PlayerLoop::RunFrame(yard.world, kFrame);
    state.PauseTiming();
    pushed = yard.Pushed();
    yard.Clear();
    state.ResumeTiming();
  }
  state.counters["pushed"] = pushed;
}
BENCHMARK(BM_Blast2Frame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  gc::RegisterActorTypes();
  benchmark::Initialize(&argc, argv);
  gc::bench::RunTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  benchmark::Shutdown();
  gc::bench::PrintFigure("actors.blast_ms", times.Seconds("BM_Blast2Frame/iterations:200") * 1e3, "ms",
                         gc::bench::Target::AtMost, 1.0);
  return pushed == kBodies ? 0 : 1;  // a blast that pushed fewer bodies measured less than it should
}
