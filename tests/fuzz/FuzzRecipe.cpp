// A sound recipe, read and then synthesised: the length of what it makes is part of what is tried.
#include "engine/audio/AudioContentError.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  try {
    gc::SoundSynth::Render(gc::SoundRecipeReader::ParseText(gc::fuzz::Text(data, size), "fuzz.json", "fuzz"));
  } catch (const gc::AudioContentError&) {}
  return 0;
}
