// A material file; the pictures it names are looked up in the game's content folder.
#include "engine/core/Assets.h"
#include "engine/render/resources/MaterialFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  try {
    gc::MaterialFile::Parse("fuzz", gc::fuzz::Text(data, size), "materials/fuzz.json");
  } catch (const gc::AssetError&) {}
  return 0;
}
