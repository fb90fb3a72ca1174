// A scene file, built with the game's real templates and components into a scene that is then
// destroyed, as the scene loader does before it wakes a scene.
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::BuildInScratchScene(gc::fuzz::Text(data, size), "fuzz.json",
                                [](gc::SceneBuilder& builder, const gc::Json& scene) { builder.BuildScene(scene); });
  return 0;
}
