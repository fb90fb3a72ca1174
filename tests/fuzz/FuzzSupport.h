#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Log.h"
#ifdef GC_FUZZ_GAME_MODULES
#include "app/GameModules.h"
#endif
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"

// What the fuzz targets share. Each target feeds its input to one reader the way the game does,
// with the game's own content folder behind it (the templates, clips and pictures an input may
// name), and catches only the error that reader promises; anything else escaping, a crash, a
// sanitizer report, a leak or a hang is a finding.
namespace gc::fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }
inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }

// One world for every input of a run, with the console quiet: refusals are the expected outcome.
inline World& TheWorld() {
  static World* world = [] {
    Debug::SetConsoleLevel(LogType::Assert);
#ifdef GC_FUZZ_GAME_MODULES
    app::RegisterGameModules();
#endif
    return new World();
  }();
  return *world;
}

// Parses `text` as a scene file and builds it with `build` into a scene of its own, destroyed after,
// as the scene loader does; a refusal (SceneError) is the expected end of most inputs.
template <class Build>
void BuildInScratchScene(const std::string& text, const std::string& file, Build build) {
  World& world = TheWorld();
  Json json;
  try {
    json = SceneBuilder::Parse(text, file);
  } catch (const SceneError&) {
    return;
  }
  int handle = world.NewSceneHandle();
  int previous = world.SwapBuildingScene(handle);
  try {
    SceneBuilder builder(file);
    build(builder, json);
  } catch (const SceneError&) {}
  world.SwapBuildingScene(previous);
  world.DestroySceneNow(handle);
}

}  // namespace gc::fuzz
