// An animator graph, its clips looked up among the game's own as the animation library does.
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  try {
    gc::AnimatorControllerReader::ReadText(gc::fuzz::Text(data, size), "fuzz", [](const std::string& clip) {
      return gc::AnimationLibrary::Shared().Clip(clip);
    });
  } catch (const gc::AnimationLoadError&) {}
  return 0;
}
