// A template file on its own: one root object with its children and components.
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::BuildInScratchScene(gc::fuzz::Text(data, size), "templates/fuzz.json",
                                [](gc::SceneBuilder& builder, const gc::Json& object) {
                                  builder.BuildObject(object, nullptr);
                                  builder.Finish();
                                });
  return 0;
}
