/*
 * Drives the three-layer test graph through time and checks states, parameters, blends, events and
 * poses. Each test builds its own AnimatorRun, sets parameters or calls Play, advances with Step
 * or Run, and then reads the result through In, the getters or GetPose. Layers are addressed by
 * index: 0 is Base, 1 is Melee and 2 is Upper. The step lengths are chosen against the state
 * lengths and exit times in the graph, so changing either side can move a check to the wrong side
 * of a boundary.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/TestGraph.h"
#include "tests/support/LogCapture.h"

using namespace gc;
using gc::test::AnimatorRun;
using Names = std::vector<std::string>;

// Upper names no default state, so it starts in the first one listed, Rest. A state answers to its
// bare name or to layer and state joined by a dot.
TEST(AnimatorState, StartsInDefaultStatesWithDefaultValuesAndWeights) {
  AnimatorRun a;
  EXPECT_TRUE(a.In(0, "Idle"));
  EXPECT_TRUE(a.In(1, "Empty"));
  EXPECT_TRUE(a.In(2, "Rest"));
  EXPECT_TRUE(a.In(0, "Base.Idle"));
  EXPECT_FALSE(a.In(0, "Melee.Idle"));
  EXPECT_TRUE(a.state.GetBool("Calm"));
  EXPECT_EQ(a.state.GetInteger("Ammo"), 3);
  EXPECT_FLOAT_EQ(a.state.GetLayerWeight(1), 1.0f);
  EXPECT_FLOAT_EQ(a.state.GetLayerWeight(2), 0.0f);
  EXPECT_EQ(a.state.GetLayerIndex("Upper"), 2);
}

TEST(AnimatorState, TriggerIsConsumedByTheTransitionItStartsAndOnlyOnItsLayer) {
  AnimatorRun a;
  a.state.SetTrigger("Punch");
  EXPECT_TRUE(a.state.GetBool("Punch"));
  // Of the three layers, just Melee has a transition on Punch. It has no duration, so the state
  // changes within this step and the trigger is cleared.
  a.Step(0.01f);
  EXPECT_TRUE(a.In(1, "CrossPunch"));
  EXPECT_FALSE(a.In(0, "CrossPunch"));
  EXPECT_TRUE(a.In(0, "Idle"));
  EXPECT_FALSE(a.state.GetBool("Punch"));
  // Played through once (0.5 s), the punch returns to Empty by exit time and does not start again.
  a.Run(0.6f);
  EXPECT_TRUE(a.In(1, "Empty"));
}

TEST(AnimatorState, TriggerStaysSetUntilATransitionCanTakeIt) {
  AnimatorRun a;
  // Idle offers "Wave" only as its loop passes 0.5: a trigger set at 0.6 waits for the next pass.
  a.state.Play("Idle", 0, 0.6f);
  a.state.SetTrigger("Wave");
  // 0.6 + 0.7 = 1.3: a new loop has begun, but its exit point at 1.5 is not reached. The next 0.3
  // goes to 1.6 and passes it.
  a.Step(0.7f);
  EXPECT_TRUE(a.In(0, "Idle"));
  EXPECT_TRUE(a.state.GetBool("Wave"));
  a.Step(0.3f);
  EXPECT_TRUE(a.In(0, "Wave"));
  EXPECT_FALSE(a.state.GetBool("Wave"));
  a.state.SetTrigger("Punch");
  a.state.ResetTrigger("Punch");
  a.Step(0.1f);
  EXPECT_TRUE(a.In(1, "Empty")) << "a reset trigger starts nothing";
}

TEST(AnimatorState, ConditionsMustAllHold) {
  AnimatorRun a;
  a.state.SetBool("Run", true);
  a.state.SetFloat("Speed", 1.5f);  // not greater than 1.5
  a.Step(0.1f);
  EXPECT_TRUE(a.In(0, "Idle"));
  a.state.SetFloat("Speed", 1.6f);
  a.Step(0.1f);
  EXPECT_TRUE(a.In(0, "Sprint"));
  EXPECT_FLOAT_EQ(a.state.forwardSpeed(), 4.0f);
  // The animator's speed scales Sprint's forwardSpeed: 4 * 0.5 = 2.
  a.state.SetSpeed(0.5f);
  EXPECT_FLOAT_EQ(a.state.forwardSpeed(), 2.0f);
}

TEST(AnimatorState, ExitTimeOfAOneShotStateWaitsForItsTime) {
  AnimatorRun a;
  a.state.SetTrigger("Wave");
  a.Step(0.5f);
  ASSERT_TRUE(a.In(0, "Wave"));
  EXPECT_FALSE(a.state.GetBool("Calm")) << "entering Wave sets Calm";
  a.Step(1.9f);  // 0.95 of 2 s
  EXPECT_TRUE(a.In(0, "Wave"));
  a.Step(0.2f);
  EXPECT_TRUE(a.In(0, "Idle"));
}

TEST(AnimatorState, TransitionWithDurationBlendsBeforeTheStateChanges) {
  AnimatorRun a;
  a.state.SetBool("Run", true);
  a.state.SetFloat("Speed", 2.0f);
  a.Step(0.1f);
  a.state.SetBool("Run", false);
  // This step starts the 0.2 s blend at weight 0. The next 0.1 s brings it to 0.1 / 0.2 = 0.5,
  // with forwardSpeed halfway from Sprint's 4 to Idle's 0, which is 2. The last 0.1 s completes
  // it.
  a.Step(0.1f);
  ASSERT_TRUE(a.state.IsInTransition(0));
  EXPECT_TRUE(a.In(0, "Sprint")) << "the source stays current while blending";
  EXPECT_TRUE(a.state.GetNextAnimatorStateInfo(0).IsName("Idle"));
  a.Step(0.1f);
  AnimatorPose pose;
  a.state.GetPose(pose);
  EXPECT_TRUE(pose.layers[0].inTransition);
  EXPECT_NEAR(pose.layers[0].transitionWeight, 0.5f, 1e-4f);
  EXPECT_NEAR(a.state.forwardSpeed(), 2.0f, 1e-4f);
  a.Step(0.1f);
  EXPECT_FALSE(a.state.IsInTransition(0));
  EXPECT_TRUE(a.In(0, "Idle"));
  EXPECT_FALSE(a.state.GetNextAnimatorStateInfo(0).IsName("Idle"));
}

TEST(AnimatorState, AnyStateReachesEveryStateButNotItselfAndTerminalStatesStay) {
  AnimatorRun a;
  a.state.SetTrigger("Punch");
  a.Step(0.1f);
  ASSERT_TRUE(a.In(1, "CrossPunch"));
  float before = a.state.GetCurrentAnimatorStateInfo(1).normalizedTime;
  a.state.SetTrigger("Punch");  // no transition to self: the punch is not restarted
  a.Step(0.1f);
  EXPECT_GT(a.state.GetCurrentAnimatorStateInfo(1).normalizedTime, before);
  EXPECT_TRUE(a.state.GetBool("Punch"));

  // Idle stands at 0.2 by now, so 0.5 s more carries it past its exit point.
  a.state.SetTrigger("Wave");
  a.Step(0.5f);
  ASSERT_TRUE(a.In(0, "Wave"));
  a.state.SetTrigger("Dead");
  a.Step(0.1f);
  EXPECT_TRUE(a.In(0, "Dead"));
  // Offers Dead its own Any State trigger and the values that take Idle to Sprint; neither may
  // move it.
  a.state.SetTrigger("Dead");
  a.state.SetBool("Run", true);
  a.state.SetFloat("Speed", 2.0f);
  a.Run(2.0f);
  EXPECT_TRUE(a.In(0, "Dead"));
  EXPECT_TRUE(a.state.GetBool("Dead")) << "nothing leaves a terminal state, so nothing consumes the trigger";
}

TEST(AnimatorState, IntConditionAndPlayJumpToAState) {
  AnimatorRun a;
  a.state.SetBool("Shoot", true);
  a.Step(0.1f);
  ASSERT_TRUE(a.In(2, "Aim"));
  a.state.SetInteger("Ammo", 0);
  a.Step(0.1f);
  EXPECT_TRUE(a.In(2, "Reload"));
  // Play skips conditions: Run is still false, yet Sprint is entered.
  a.state.Play("Sprint");
  EXPECT_TRUE(a.In(0, "Sprint"));
  // The last argument is the normalised start time, a fraction of the state's length.
  a.state.Play("Empty", 1, 0.25f);
  EXPECT_FLOAT_EQ(a.state.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
  a.state.Reset();
  EXPECT_TRUE(a.In(0, "Idle"));
  EXPECT_EQ(a.state.GetInteger("Ammo"), 3);
}

TEST(AnimatorState, LayerWeightsClampAndSilenceEvents) {
  AnimatorRun a;
  a.state.SetBool("Shoot", true);
  a.Step(0.01f);
  ASSERT_TRUE(a.In(2, "Aim"));
  EXPECT_EQ(a.Run(1.0f), Names({"Step"})) << "the weight-0 Upper layer fires no Bang";
  a.state.SetLayerWeight(2, 3.0f);
  EXPECT_FLOAT_EQ(a.state.GetLayerWeight(2), 1.0f);
  a.state.SetLayerWeight(2, -1.0f);
  EXPECT_FLOAT_EQ(a.state.GetLayerWeight(2), 0.0f);
  // Half weight is enough for Bang to be reported, so events do not need a layer at full weight.
  a.state.SetLayerWeight(2, 0.5f);
  EXPECT_EQ(a.Run(1.0f), Names({"Step", "Bang"}));
}

TEST(AnimatorState, EventsFireAtTheirTimeOncePerPass) {
  AnimatorRun a;
  EXPECT_EQ(a.Step(0.49f), Names{});
  // A step covers the time after its start up to and including its end, so 0.5 fires here and not
  // again in the next two steps.
  EXPECT_EQ(a.Step(0.01f), Names{"Step"}) << "reaching 0.5 exactly fires";
  EXPECT_EQ(a.Step(0.0f), Names{}) << "standing still fires nothing again";
  EXPECT_EQ(a.Step(0.2f), Names{});
  EXPECT_EQ(a.Step(0.8f), Names{"Step"}) << "the loop fires again in its next pass";
  // Runs from 1.5 to 3.5: the events at 2.5 and 3.5 fire, while 1.5 was already reported by the
  // step before.
  EXPECT_EQ(a.Step(2.0f), Names({"Step", "Step"})) << "a long frame covering two loops fires twice";
}

TEST(AnimatorState, ALoopingStateKeepsTimeAndEventsAfter2To24Loops) {
  // 2^24 loops of a one-second idle is about 194 days; at 0.05 s a loop it is ten days of play.
  AnimatorRun a;
  // From 2^24 on, neighbouring floats are 2 apart, so 16777216 + 1/60 rounds back to 16777216. An
  // animator keeping its total time in one float would stand still here and fire no Step.
  a.state.Play("Idle", 0, 16777216.0f);
  EXPECT_EQ(a.Run(2.0f), Names({"Step", "Step"}));
  a.Step(0.25f);
  AnimatorPose pose;
  a.state.GetPose(pose);
  EXPECT_NEAR(pose.layers[0].current.phase, 0.25f, 0.02f);
}

TEST(AnimatorState, EventsAtStateStartAndEndFireOnEntryAndCarryTheirArgument) {
  AnimatorRun a;
  a.state.SetTrigger("Wave");
  a.Step(0.5f);  // Idle hands over at 0.5
  ASSERT_TRUE(a.In(0, "Wave"));
  // Wave was entered at the end of the previous step, so WaveStart is reported by the next update,
  // even one of zero length, and not repeated by the one after.
  EXPECT_EQ(a.Step(0.0f), Names{"WaveStart"});
  EXPECT_EQ(a.Step(0.0f), Names{});
  EXPECT_EQ(a.Run(1.9f), Names{});
  Names end = a.Step(0.2f);
  ASSERT_EQ(end, Names{"WaveEnd"}) << "an event at the very end fires before the state hands over";
  EXPECT_EQ(std::get<int>(a.fired[0].event->argument), 7);
  EXPECT_EQ(a.fired[0].layer, 0);
  EXPECT_TRUE(a.In(0, "Idle"));
}

TEST(AnimatorState, ReplayingAStateFiresItsEventsAgain) {
  AnimatorRun a;
  a.state.Play("Dead", 0);  // a base state without events of its own
  a.state.SetTrigger("Punch");
  // Hit sits at 0.4 of a 0.5 s state, 0.2 s after it starts. The replay below stops at 0.19 and
  // then at 0.21 to bracket it.
  EXPECT_EQ(a.Run(0.5f), Names{"Hit"});
  a.Run(0.2f);
  ASSERT_TRUE(a.In(1, "Empty"));
  a.state.Play("CrossPunch", 1);
  EXPECT_EQ(a.Step(0.19f), Names{});
  ASSERT_EQ(a.Step(0.02f), Names{"Hit"});
  EXPECT_EQ(std::get<std::string>(a.fired[0].event->argument), "fist");
  EXPECT_EQ(a.fired[0].layer, 1);
}

TEST(AnimatorState, BlendPoseWeighsNeighbouringMotions) {
  AnimatorRun a;
  AnimatorPose pose;
  struct Case {
    float speed;
    const char* first;
    float firstWeight;
    const char* second;
  };
  // The motions sit at speeds 0, 1 and 2. At 0.25 Stand gets 0.75 and Walk 0.25; at 1.5 Walk and
  // Jog share evenly. Beyond either end a single motion has full weight. No step is needed in
  // between, since GetPose uses the current Speed.
  for (Case c : {Case{-1.0f, "Stand", 1.0f, nullptr}, Case{0.25f, "Stand", 0.75f, "Walk"},
                 Case{1.5f, "Walk", 0.5f, "Jog"}, Case{9.0f, "Jog", 1.0f, nullptr}}) {
    a.state.SetFloat("Speed", c.speed);
    a.state.GetPose(pose);
    const AnimatorStatePose& p = pose.layers[0].current;
    ASSERT_EQ(p.motionCount, c.second ? 2 : 1) << c.speed;
    EXPECT_EQ(p.motions[0].animation, c.first);
    EXPECT_FLOAT_EQ(p.motions[0].weight, c.firstWeight);
    if (c.second) {
      EXPECT_EQ(p.motions[1].animation, c.second);
    }
  }
  EXPECT_EQ(pose.layers[1].current.motionCount, 0) << "an empty state poses nothing";
  EXPECT_EQ(pose.layers[2].mask, AnimatorLayerMask::UpperBody);
  a.Step(1.25f);
  a.state.GetPose(pose);
  // Phase is the position within the current loop, while normalizedTime also counts finished
  // loops: here 1.25 s of a 1 s state.
  EXPECT_NEAR(pose.layers[0].current.phase, 0.25f, 1e-5f);
  EXPECT_NEAR(pose.layers[0].current.normalizedTime, 1.25f, 1e-5f);
}

TEST(AnimatorState, NamesTheControllerLacksAreLoggedOnceAndChangeNothing) {
  test::LogCapture log;
  AnimatorRun a;
  AnimatorRun other;  // shares nothing: a separate controller object reports for itself
  for (int i = 0; i < 3; ++i) {
    a.state.SetBool("Jump", true);
    EXPECT_FALSE(a.state.GetBool("Jump"));
    a.state.SetFloat("Run", 1.0f);  // Run is a bool
    a.state.Play("Fly");
    a.state.SetLayerWeight(7, 1.0f);
  }
  other.state.SetBool("Jump", true);
  // One report per controller: three rounds of setting and reading through a add one line, and
  // other adds the second.
  EXPECT_EQ(log.Count("has no parameter \"Jump\""), 2);
  EXPECT_EQ(log.Count("parameter \"Run\" is a bool, not a float"), 1);
  EXPECT_EQ(log.Count("has no state \"Fly\""), 1);
  EXPECT_EQ(log.Count("has no layer 7"), 1);
  EXPECT_TRUE(log.Contains("Animator \"test_graph\""));
  EXPECT_FALSE(a.state.GetBool("Run"));
  EXPECT_TRUE(a.In(0, "Idle"));
}
