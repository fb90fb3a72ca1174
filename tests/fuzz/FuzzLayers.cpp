// The physics layer file: names and the pairs that do not collide.
#include <stdexcept>

#include "engine/physics/LayerMatrix.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  try {
    gc::LayerMatrix::Parse(gc::fuzz::Text(data, size), "physics/fuzz.json");
  } catch (const std::runtime_error&) {}
  return 0;
}
