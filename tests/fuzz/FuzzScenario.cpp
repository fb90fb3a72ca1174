// A scenario file, run as `gangcity scenario` runs it: a bad one is a failed report, never a throw.
#include "engine/core/JsonFile.h"
#include "engine/scenario/ScenarioRunner.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();  // registers the game's types; each scenario runs in a world of its own
  gc::Json scenario;
  try {
    scenario = gc::ParseJson(gc::fuzz::Text(data, size), "fuzz.json");
  } catch (const gc::JsonError&) {
    return 0;
  }
  gc::ScenarioRunner::Run(scenario, "fuzz.json");
  return 0;
}
