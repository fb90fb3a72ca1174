// A city description, read and then grown into its layout, where a bad size once hung.
#include "engine/core/JsonFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "kits/city/CityLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  try {
    gc::CityLayout::Generate(gc::CityDescription::FromJson(gc::ParseJson(gc::fuzz::Text(data, size), "city/fuzz.json"),
                                                           "fuzz", "city/fuzz.json"));
  } catch (const gc::AssetError&) {}
  return 0;
}
