/*
 * Exercises coroutines and delayed calls by name on a simulated clock. Ticker supplies the
 * routines and counters; a test starts one, advances time with Frames or Seconds, then compares
 * the counts with what the waits allow. Scaled waits and Invoke stop at time scale zero, whereas
 * realtime waits go on. Stopping a routine, deactivating its object or destroying it ends the
 * routine for good, and runningRoutines shows whether the scheduler let go of it.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

class Ticker : public Script {
 public:
  int ticks = 0;
  int steps = 0;
  std::vector<float> times;
  // Called by name through Invoke, and records the game time of each call so that tests can check
  // the schedule.
  void Tick() {
    ++ticks;
    times.push_back(Time::time());
  }
  // Never finishes by itself; it runs until it is stopped or its owner is deactivated or
  // destroyed. The wait comes first, so a routine stopped before one interval has passed leaves
  // steps at 0.
  Routine CountEvery(float seconds) {
    for (;;) {
      co_await WaitForSeconds{seconds};
      ++steps;
    }
  }
  Routine Inner(int* out) {
    co_await WaitForSeconds{0.1f};
    *out += 1;
  }
  // Each Inner takes 0.1 s and adds 1, then 10 is added with no further wait, so the total goes 0,
  // 1, 12.
  Routine Outer(int* out) {
    co_await Inner(out);
    co_await Inner(out);
    *out += 10;
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

}  // namespace

GC_REFLECT(Ticker, Script) { type.Method("Tick", &Ticker::Tick); }

namespace {
class RoutineTest : public test::TestWorld {
 protected:
  // Registers Ticker's reflected methods, which is how the Invoke calls find "Tick" by its name.
  RoutineTest() { GcRegister_Ticker(); }
};
}  // namespace

// One second at 0.25 s a step gives 4. The frozen two seconds add none, and the next half second
// adds 2, for 6 in all.
TEST_F(RoutineTest, WaitForSecondsFrozenAtTimeScaleZero) {
  auto* t = CreateWith<Ticker>();
  t->StartCoroutine(t->CountEvery(0.25f));
  Seconds(1.0);
  EXPECT_EQ(t->steps, 4);
  Time::SetTimeScale(0);
  Seconds(2.0);
  EXPECT_EQ(t->steps, 4);
  Time::SetTimeScale(1);
  Seconds(0.5);
  EXPECT_EQ(t->steps, 6);
}

TEST_F(RoutineTest, RealtimeWaitRunsAtTimeScaleZero) {
  auto* t = CreateWith<Ticker>();
  Time::SetTimeScale(0);
  int done = 0;
  // The pointer is passed as a parameter, not captured: parameters are copied into the coroutine
  // frame, while captures live in the lambda object, which is gone after this statement, long
  // before the routine resumes.
  t->StartCoroutine([](int* d) -> Routine {
    co_await WaitForSecondsRealtime{0.5f};
    *d = 1;
  }(&done));
  Seconds(0.4);
  EXPECT_EQ(done, 0);
  Seconds(0.2);
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
  auto* t = CreateWith<Ticker>();
  int out = 0;
  t->StartCoroutine(t->Outer(&out));
  Seconds(0.15);
  EXPECT_EQ(out, 1);
  // At 0.25 s both inner waits are over: 1 + 1 + 10 = 12.
  Seconds(0.1);
  EXPECT_EQ(out, 12);
  EXPECT_EQ(world().routines().runningRoutines(), 0u);
}

TEST_F(RoutineTest, RoutineOfDestroyedComponentNeverResumes) {
  auto* t = CreateWith<Ticker>();
  t->StartCoroutine(t->CountEvery(0.1f));
  Seconds(0.25);
  int steps = t->steps;
  Object::Destroy(t->gameObject());
  Seconds(1.0);
  EXPECT_EQ(world().routines().runningRoutines(), 0u);
  EXPECT_EQ(steps, 2);
}

// Disabling the script leaves its routine running, so 0.35 s gives 3 steps. Deactivating the
// object ends it, and activating the object again does not bring it back.
TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  auto* t = CreateWith<Ticker>();
  t->StartCoroutine(t->CountEvery(0.1f));
  t->SetEnabled(false);
  Seconds(0.35);
  EXPECT_EQ(t->steps, 3);
  t->gameObject()->SetActive(false);
  t->gameObject()->SetActive(true);
  Seconds(0.5);
  EXPECT_EQ(t->steps, 3);
}

TEST_F(RoutineTest, ExceptionInRoutineIsLogged) {
  test::LogCapture logs;
  auto* t = CreateWith<Ticker>("t");
  t->StartCoroutine(t->Throws());
  Frames(3);
  EXPECT_TRUE(logs.Contains("routine failed"));
  EXPECT_EQ(world().routines().runningRoutines(), 0u);
}

// The condition is polled as frames pass, so three frames with the flag down change nothing and
// one frame after it is raised is enough.
TEST_F(RoutineTest, WaitUntilAndStopCoroutine) {
  auto* t = CreateWith<Ticker>();
  bool flag = false;
  int done = 0;
  t->StartCoroutine([](bool* f, int* d) -> Routine {
    co_await WaitUntil{[f] { return *f; }};
    *d = 1;
  }(&flag, &done));
  Frames(3);
  EXPECT_EQ(done, 0);
  flag = true;
  Frames(1);
  EXPECT_EQ(done, 1);
  Coroutine c = t->StartCoroutine(t->CountEvery(0.1f));
  t->StopCoroutine(c);
  Seconds(0.5);
  EXPECT_EQ(t->steps, 0);
}

// Calls fall due at 0.5, 0.75 and 1.0 s. The extra 0.01 s lets the third one in, and the times may
// be off by one frame of 1/60 s.
TEST_F(RoutineTest, InvokeRepeatingTimingAndCancel) {
  auto* t = CreateWith<Ticker>();
  t->InvokeRepeating("Tick", 0.5f, 0.25f);
  EXPECT_TRUE(t->IsInvoking("Tick"));
  Seconds(1.01);
  ASSERT_EQ(t->ticks, 3);
  EXPECT_NEAR(t->times[0], 0.5f, 1.0f / 60);
  EXPECT_NEAR(t->times[2], 1.0f, 1.0f / 60);
  t->CancelInvoke("Tick");
  EXPECT_FALSE(t->IsInvoking("Tick"));
  Seconds(1.0);
  EXPECT_EQ(t->ticks, 3);
}

// The pending call keeps its remaining delay while time is frozen and still fires on a disabled
// script, once 0.55 s of game time has passed.
TEST_F(RoutineTest, InvokeFrozenAtTimeScaleZeroAndSurvivesDisable) {
  auto* t = CreateWith<Ticker>();
  t->Invoke("Tick", 0.5f);
  t->SetEnabled(false);
  Time::SetTimeScale(0);
  Seconds(1.0);
  EXPECT_EQ(t->ticks, 0);
  Time::SetTimeScale(1);
  Seconds(0.55);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(RoutineTest, UnknownInvokeNameLoggedOnce) {
  test::LogCapture logs;
  auto* t = CreateWith<Ticker>();
  t->Invoke("Nope", 0.1f);
  t->Invoke("Nope", 0.1f);
  EXPECT_EQ(logs.Count("Ticker.Nope"), 1);
}

// deltaTime must read as the fixed step inside FixedUpdate. At 0.02 s a step, one second holds 50
// steps, with one of leeway for rounding at the edges.
TEST_F(RoutineTest, FixedUpdateSeesFixedDeltaTime) {
  struct Fixed : Script {
    float seen = 0;
    int steps = 0;
    void FixedUpdate() override {
      seen = Time::deltaTime();
      ++steps;
    }
  };
  auto* f = CreateWith<Fixed>();
  Seconds(1.0);
  EXPECT_FLOAT_EQ(f->seen, 0.02f);
  EXPECT_NEAR(f->steps, 50, 1);
}

TEST_F(RoutineTest, AConditionThatStartsRoutinesResumesItsOwnRoutine) {
  // Starting routines from a condition grows the scheduler's list while it checks conditions.
  auto* t = CreateWith<Ticker>();
  for (bool until : {true, false}) {
    SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
    int checks = 0;
    int done = 0;
    std::function<bool()> ready = [t, &checks] {
      if (++checks < 2) return false;
      // The 10 s interval outlasts the test, so these 64 routines only take up room in the
      // scheduler and never step.
      for (int i = 0; i < 64; ++i) t->StartCoroutine(t->CountEvery(10.0f));
      return true;
    };
    t->StartCoroutine([](bool waitUntil, std::function<bool()> isReady, int* d) -> Routine {
      // Named awaitables: GCC 12 frees a temporary awaited in one branch of an if twice.
      WaitUntil until{isReady};
      // The same condition, negated, drives WaitWhile, so both kinds of wait should end on the
      // same check.
      WaitWhile whileNot{[isReady] { return !isReady(); }};
      if (waitUntil)
        co_await until;
      else
        co_await whileNot;
      ++*d;
    }(until, ready, &done));
    Frames(2);
    EXPECT_EQ(done, 1);
    // One check that fails and one that succeeds: once the condition has held it must not be asked
    // again, or another 64 routines would start.
    EXPECT_EQ(checks, 2);
    // Clears the 64 routines still waiting, so the second round starts with an empty list.
    t->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, AKeptHandleOfAStoppedRoutineNeverStopsALaterOne) {
  auto* t = CreateWith<Ticker>();
  Coroutine old = t->StartCoroutine(t->CountEvery(1.0f));
  t->StopCoroutine(old);
  // Every new routine takes the freed slot again; the old handle must match none of them.
  for (int i = 0; i < 3000; ++i) {
    Coroutine fresh = t->StartCoroutine(t->CountEvery(1.0f));
    t->StopCoroutine(old);
    // One running routine means that the stale handle did not stop the fresh one. Stopping the
    // fresh one below frees the slot for the next round.
    ASSERT_EQ(world().routines().runningRoutines(), 1u) << "after " << i << " reuses of the slot";
    t->StopCoroutine(fresh);
  }
}
