// A WAV file's bytes.
#include "engine/audio/AudioContentError.h"
#include "engine/audio/WavReader.h"
#include "tests/fuzz/FuzzSupport.h"

// Feeds the input to the WAV parser, accepting AudioContentError as a normal refusal; any other
// exception escapes and fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  try {
    gc::WavReader::Parse(gc::fuzz::Bytes(data, size), "fuzz.wav", "fuzz");
  } catch (const gc::AudioContentError&) {}
  return 0;
}
