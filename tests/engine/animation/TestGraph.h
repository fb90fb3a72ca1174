/*
 * Provides a ready-made animator graph as JSON text and a small runner for driving it in tests.
 * TestController parses the text, AnimatorRun builds an AnimatorState on the result, and Step or
 * Run advance it and return the method names of the events that fired. Tests set parameters on the
 * public state member between steps. Their expected times are worked out from the lengths, exit
 * times and event times in the graph, so a change to those numbers has to be carried over to the
 * tests.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerReader.h"
#include "engine/animation/AnimatorState.h"

namespace gc::test {

// A small three-layer graph that exercises every kind of state and transition:
// Base (blend, bool and float conditions, looping exit time, terminal Dead from Any State),
// Melee (trigger from Any State, exit time back to an empty state), Upper (weight 0, int condition).
inline const char* kTestGraph = R"({
  "parameters": [
    {"name": "Speed", "type": "float"},
    {"name": "Run", "type": "bool"},
    {"name": "Calm", "type": "bool", "default": true},
    {"name": "Wave", "type": "trigger"},
    {"name": "Dead", "type": "trigger"},
    {"name": "Punch", "type": "trigger"},
    {"name": "Shoot", "type": "bool"},
    {"name": "Ammo", "type": "int", "default": 3}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "length": 1, "loop": true,
       "blend": {"parameter": "Speed", "motions": [
         {"animation": "Stand", "threshold": 0}, {"animation": "Walk", "threshold": 1}, {"animation": "Jog", "threshold": 2}]},
       "events": [{"time": 0.5, "method": "Step"}],
       "transitions": [
         {"to": "Sprint", "conditions": [{"parameter": "Run", "is": true}, {"parameter": "Speed", "greater": 1.5}]},
         {"to": "Wave", "conditions": [{"parameter": "Wave"}], "exitTime": 0.5}]},
      {"name": "Sprint", "length": 0.5, "loop": true, "forwardSpeed": 4,
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Run", "is": false}], "duration": 0.2}]},
      {"name": "Wave", "length": 2, "onEnter": {"Calm": false},
       "events": [{"time": 0, "method": "WaveStart"}, {"time": 1, "method": "WaveEnd", "argument": 7}],
       "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Dead", "length": 1, "terminal": true}
    ], "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead"}]}]},
    {"name": "Melee", "defaultState": "Empty", "states": [
      {"name": "Empty", "animation": null},
      {"name": "CrossPunch", "length": 0.5, "events": [{"time": 0.4, "method": "Hit", "argument": "fist"}],
       "transitions": [{"to": "Empty", "exitTime": 1}]}
    ], "anyState": [{"to": "CrossPunch", "conditions": [{"parameter": "Punch"}]}]},
    {"name": "Upper", "weight": 0, "mask": "upperBody", "states": [
      {"name": "Rest", "animation": null, "transitions": [{"to": "Aim", "conditions": [{"parameter": "Shoot", "is": true}]}]},
      {"name": "Aim", "loop": true, "events": [{"time": 0.5, "method": "Bang"}],
       "transitions": [{"to": "Reload", "conditions": [{"parameter": "Ammo", "equals": 0}]}]},
      {"name": "Reload", "transitions": [{"to": "Aim", "exitTime": 1}]}
    ]}
  ]
})";

// Reads the text anew on each call, so two runs share no controller, nor its record of names
// already reported as unknown.
inline std::shared_ptr<const AnimatorController> TestController() {
  return AnimatorControllerReader::ReadText(kTestGraph, "test_graph");
}

// Runs an animator and records the methods its events name.
struct AnimatorRun {
  AnimatorState state{TestController()};
  std::vector<FiredAnimationEvent> fired;

  // Clears first because Update adds to the list; the result and fired then cover this step alone.
  // Tests read layers and arguments from fired afterwards.
  std::vector<std::string> Step(float seconds) {
    fired.clear();
    state.Update(seconds, &fired);
    std::vector<std::string> names;
    for (const FiredAnimationEvent& e : fired) names.push_back(e.event->method);
    return names;
  }
  // Advances in whole frames, so a length that is not a multiple of the frame runs over: 0.11 s
  // takes 7 frames. The small margin keeps a tiny rounding error in t from adding one more.
  // Afterwards fired holds the last frame's events, while the returned names cover the whole run.
  std::vector<std::string> Run(float seconds, float frame = 1.0f / 60.0f) {
    std::vector<std::string> all;
    for (float t = 0.0f; t < seconds - 1e-6f; t += frame)
      for (std::string& name : Step(frame)) all.push_back(std::move(name));
    return all;
  }
  // Asks for the current state, which during a blend is still the one being left.
  bool In(int layer, const char* name) const { return state.GetCurrentAnimatorStateInfo(layer).IsName(name); }
};

}  // namespace gc::test
