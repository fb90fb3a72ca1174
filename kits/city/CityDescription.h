#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gc {

// The compact description a city is grown from (content/city/NAME.json). The same description
// and seed always give the same city.
struct CityDescription {
  std::string name = "harbour";
  uint64_t seed = 1;
  int blocksX = 8;          // blocks along X
  int blocksZ = 7;          // blocks along Z, north of the harbour
  float blockSize = 60.0f;  // kerb to kerb, metres
  float roadWidth = 12.0f;  // two lanes, one each way
  float sidewalkWidth = 3.0f;
  float harbourDepth = 80.0f;  // water south of the city
  int pierCount = 4;
  float minBuildingHeight = 8.0f;
  float maxBuildingHeight = 48.0f;
  int lotsPerSide = 2;  // buildings per block side (2 = four lots per block)
  // Special blocks, by grid coordinate (x, z); -1 = none.
  int parkX = 2, parkZ = 3;
  int baseX = 6, baseZ = 5;
  int helipadX = 5, helipadZ = 1;
  int gunShopX = 3, gunShopZ = 1;

  // Reads content/city/NAME.json; throws AssetError naming the file, the key and its range on bad
  // input (a value out of range, a special block off the grid, an unknown key).
  static CityDescription Load(const std::string& name);
  // The same from a description already read; `file` names it in messages.
  static CityDescription FromJson(const nlohmann::json& json, const std::string& name, const std::string& file);
};

}  // namespace gc
