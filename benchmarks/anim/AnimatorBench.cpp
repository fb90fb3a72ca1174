// Animator evaluation for a crowd: 500 characters, each with three layers and ten parameters,
// driven the way game code drives them (a speed every frame, bools and triggers now and then).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchmarks/support/Figure.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/animation/AnimatorState.h"
#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "engine/core/World.h"

namespace gc {

// Receives the crowd's animation events the way game scripts do: reflected methods by name.
class CrowdMember : public Script {
 public:
  // Each count goes up when a graph event calls the method of the same purpose. Their sum becomes
  // the event_calls counter, which shows that events really reached the scripts and were not just
  // collected.
  int steps = 0, swings = 0, shots = 0;
  void LeftFoot() { ++steps; }
  void RightFoot() { ++steps; }
  void Swing() { ++swings; }
  void Shot() { ++shots; }
};

// The strings must match the "method" names in kCrowdGraph's events, since the animator finds
// these methods by name. main registers the type before any benchmark adds one to an object.
GC_REFLECT(CrowdMember, Script) {
  type.Method("LeftFoot", &CrowdMember::LeftFoot)
      .Method("RightFoot", &CrowdMember::RightFoot)
      .Method("Swing", &CrowdMember::Swing)
      .Method("Shot", &CrowdMember::Shot);
}

}  // namespace gc

namespace {

// Drive never touches Turn, OnGround, Crouch or Dead, so the Base layer stays in Locomotion,
// blending and firing footsteps, while Melee and Upper do the state changes. The other Base states
// still cost their transition checks. A state name used in a "to" must exist in the same layer.
const char* kCrowdGraph = R"({
  "parameters": [
    {"name": "Speed", "type": "float"}, {"name": "Turn", "type": "float"}, {"name": "Aim", "type": "float"},
    {"name": "OnGround", "type": "bool", "default": true}, {"name": "Shoot", "type": "bool"},
    {"name": "Crouch", "type": "bool"}, {"name": "Ammo", "type": "int", "default": 30},
    {"name": "Punch", "type": "trigger"}, {"name": "Kick", "type": "trigger"}, {"name": "Dead", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Locomotion", "length": 1, "loop": true,
       "blend": {"parameter": "Speed", "motions": [{"animation": "Idle", "threshold": 0},
                 {"animation": "Walk", "threshold": 0.5}, {"animation": "Run", "threshold": 1}]},
       "events": [{"time": 0.1, "method": "LeftFoot"}, {"time": 0.6, "method": "RightFoot"}],
       "transitions": [
         {"to": "Crouch", "conditions": [{"parameter": "Crouch", "is": true}], "duration": 0.2},
         {"to": "Airborne", "conditions": [{"parameter": "OnGround", "is": false}], "duration": 0.1}]},
      {"name": "Crouch", "length": 1, "loop": true,
       "transitions": [{"to": "Locomotion", "conditions": [{"parameter": "Crouch", "is": false}], "duration": 0.2}]},
      {"name": "Airborne", "length": 0.8, "loop": true,
       "transitions": [{"to": "Locomotion", "conditions": [{"parameter": "OnGround", "is": true}], "duration": 0.1}]},
      {"name": "Dead", "length": 1.5, "terminal": true}
    ], "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead"}]}]},
    {"name": "Melee", "states": [
      {"name": "Empty", "animation": null},
      {"name": "Punch", "length": 0.8, "events": [{"time": 0.35, "method": "Swing"}],
       "transitions": [{"to": "Empty", "exitTime": 0.9, "duration": 0.1}]},
      {"name": "Kick", "length": 1.0, "events": [{"time": 0.4, "method": "Swing"}],
       "transitions": [{"to": "Empty", "exitTime": 0.9, "duration": 0.1}]}
    ], "anyState": [{"to": "Punch", "conditions": [{"parameter": "Punch"}], "duration": 0.05},
                    {"to": "Kick", "conditions": [{"parameter": "Kick"}], "duration": 0.05}]},
    {"name": "Upper", "weight": 1, "mask": "upperBody", "states": [
      {"name": "Rest", "animation": null,
       "transitions": [{"to": "Aim", "conditions": [{"parameter": "Shoot", "is": true}], "duration": 0.1}]},
      {"name": "Aim", "length": 0.4, "loop": true,
       "blend": {"parameter": "Aim", "motions": [{"animation": "AimDown", "threshold": -1},
                 {"animation": "AimAhead", "threshold": 0}, {"animation": "AimUp", "threshold": 1}]},
       "events": [{"time": 0.5, "method": "Shot"}],
       "transitions": [
         {"to": "Reload", "conditions": [{"parameter": "Ammo", "equals": 0}], "duration": 0.1},
         {"to": "Rest", "conditions": [{"parameter": "Shoot", "is": false}], "duration": 0.1}]},
      {"name": "Reload", "length": 2, "onEnter": {"Ammo": 30}, "transitions": [{"to": "Aim", "exitTime": 1}]}
    ]}
  ]
})";

constexpr int kAnimators = 500;
constexpr float kFrame = 1.0f / 60.0f;

// Takes a copy because nth_element reorders it. It needs at least one sample, and with an even
// count it picks the upper of the two middle values: 6000 samples give sorted index 3000.
double Median(std::vector<double> samples) {
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

// What game code does to one crowd member in a frame: a speed and an aim every frame, bools and
// triggers now and then.
template <typename A>
void Drive(A& a, int t) {
  // Ramps from 0 to 119/120 over 120 frames and then drops back, so the blend passes through Idle,
  // Walk at 0.5 (t = 60) and nearly to Run.
  a.SetFloat("Speed", static_cast<float>(t % 120) / 120.0f);
  // Sweeps from -1 at t = 0 through 0 at t = 30 to about 0.97 at t = 59, covering the three aim
  // motions.
  a.SetFloat("Aim", static_cast<float>(t % 60) / 30.0f - 1.0f);
  // Switches every 90 frames: on at t = 0, off at 90, on again at 180. This moves the Upper layer
  // between Rest and Aim.
  if (t % 90 == 0) a.SetBool("Shoot", (t / 90) % 2 == 0);
  // Alternates between Kick at t = 0 and Punch at t = 45, each firing the Melee layer's any-state
  // transition.
  if (t % 45 == 0) a.SetTrigger((t / 45) % 2 ? "Punch" : "Kick");
  // Ammo stays at 0 until the Aim state sees it and goes to Reload, whose onEnter puts it back to
  // 30. Without that refill the layer would keep reloading.
  if (t % 200 == 0) a.SetInteger("Ammo", 0);
}

// Carries the medians from the benchmarks to main. Only the first letter is looked at: "state"
// picks one slot, any other name the component slot. A slot stays 0 if its benchmark did not run.
double& MedianMs(const char* which) {
  static double state = 0.0, component = 0.0;
  return which[0] == 's' ? state : component;
}

// Times each frame on its own so the figure is a median frame.
template <typename RunFrame>
void TimeFrames(benchmark::State& state, const char* which, RunFrame runFrame) {
  // Filled after the clock has been read, so growth of this vector is not part of any sample.
  std::vector<double> ms;
  int frame = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    runFrame(frame++);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The benchmarks are registered with UseManualTime, so this value, in seconds, is the time the
    // library reports. The samples kept for the median are in milliseconds.
    state.SetIterationTime(took.count());
    ms.push_back(took.count() * 1e3);
  }
  // Stored for main as well as shown as a counter, because main prints its figures after the
  // benchmark state is gone.
  MedianMs(which) = Median(ms);
  state.counters["median_ms"] = MedianMs(which);
}

// Parses the graph text anew on each call, so both benchmarks call it during setup, before the
// timed loop.
std::shared_ptr<const gc::AnimatorController> Crowd() {
  return gc::AnimatorControllerReader::ReadText(kCrowdGraph, "crowd");
}

// The animator runs alone: parameters, layers, transitions and events collected.
void BM_AnimatorStates500(benchmark::State& state) {
  // The graph is parsed once here and the resulting state copied 500 times.
  std::vector<gc::AnimatorState> crowd(kAnimators, gc::AnimatorState(Crowd()));
  std::vector<gc::FiredAnimationEvent> events;
  // Room for four events per animator, 2000 in all. clear() keeps the capacity, so a frame within
  // that number does not allocate while it is timed.
  events.reserve(kAnimators * 4);
  TimeFrames(state, "state", [&](int frame) {
    events.clear();
    for (int i = 0; i < kAnimators; ++i) {
      // Starting each member seven frames after the previous one spreads the triggers and switches
      // over the frames. With equal phases all 500 would change state together every 45 frames and
      // the median would miss that cost.
      Drive(crowd[i], frame + i * 7);
      crowd[i].Update(kFrame, &events);
    }
    // Keeps the compiler from dropping the collected events as unused work.
    benchmark::DoNotOptimize(events.data());
  });
}
BENCHMARK(BM_AnimatorStates500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6000);

// The game's path: Animator components on objects of a world, evaluated by the animation phase,
// moving their objects and calling the event methods on their scripts.
void BM_AnimatorComponents500(benchmark::State& state) {
  gc::World world;
  // Crowd returns a pointer to const, while SetController is given a non-const one. All 500
  // animators get this same controller, so a change made through one of them would reach the rest.
  auto controller = std::const_pointer_cast<gc::AnimatorController>(Crowd());
  std::vector<gc::Animator*> crowd;
  std::vector<gc::CrowdMember*> members;
  for (int i = 0; i < kAnimators; ++i) {
    gc::GameObject* go = gc::GameObject::Create("Member" + std::to_string(i));
    // Sits on the same object as the Animator, which is where the event methods are looked for.
    members.push_back(go->AddComponent<gc::CrowdMember>());
    crowd.push_back(go->AddComponent<gc::Animator>());
    crowd.back()->SetController(controller);
  }
  // Evaluated directly instead of through the player loop, so a sample holds only the parameter
  // calls and the animation phase, not physics or other systems.
  gc::AnimationSystem& phase = world.Service<gc::AnimationSystem>();
  TimeFrames(state, "component", [&](int frame) {
    for (int i = 0; i < kAnimators; ++i) Drive(*crowd[i], frame + i * 7);
    phase.Evaluate(kFrame);
  });
  // Summed after the timed loop, while the world that owns the members is still alive.
  double calls = 0;
  for (const gc::CrowdMember* m : members) calls += m->steps + m->swings + m->shots;
  state.counters["event_calls"] = calls;
}
// The same 6000 frames, 100 seconds of animation, as the run without objects, so the two medians
// can be compared.
BENCHMARK(BM_AnimatorComponents500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6000);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gc::RegisterAnimationTypes();
  // Both registrations must come before the benchmarks run, since those create Animator and
  // CrowdMember components.
  gc::GcRegister_CrowdMember();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Printed for comparison only; no target is attached to it.
  std::printf("500 animators alone, without objects: median %.4f ms per frame\n", MedianMs("state"));
  // The figure is the game's path, objects and event calls included.
  gc::bench::PrintFigure("anim.animators_500_ms", MedianMs("component"), "ms", gc::bench::Target::AtMost, 0.3);
  return 0;
}
