#include "kits/city/CityDescription.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace gc {
namespace {

template <class T>
void Read(const nlohmann::json& j, const char* key, T& out, const std::string& file) {
  if (!j.contains(key)) return;
  try {
    out = j.at(key).get<T>();
  } catch (const nlohmann::json::exception&) {
    throw AssetError(file + ": \"" + key + "\" has the wrong type (" + j.at(key).dump() + ")");
  }
}

void Require(bool ok, const std::string& file, const std::string& what) {
  if (!ok) throw AssetError(file + ": " + what);
}

}  // namespace

CityDescription CityDescription::Load(const std::string& name) {
  std::string file = "city/" + name + ".json";
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(Content::ReadText(file));
  } catch (const nlohmann::json::parse_error& e) {
    throw AssetError(Content::Path(file) + ": not valid JSON: " + e.what());
  }
  std::string path = Content::Path(file);
  CityDescription d;
  d.name = name;
  Read(j, "seed", d.seed, path);
  Read(j, "blocksX", d.blocksX, path);
  Read(j, "blocksZ", d.blocksZ, path);
  Read(j, "blockSize", d.blockSize, path);
  Read(j, "roadWidth", d.roadWidth, path);
  Read(j, "sidewalkWidth", d.sidewalkWidth, path);
  Read(j, "harbourDepth", d.harbourDepth, path);
  Read(j, "pierCount", d.pierCount, path);
  Read(j, "minBuildingHeight", d.minBuildingHeight, path);
  Read(j, "maxBuildingHeight", d.maxBuildingHeight, path);
  Read(j, "lotsPerSide", d.lotsPerSide, path);
  for (auto [key, x, z] : {std::tuple{"park", &d.parkX, &d.parkZ}, std::tuple{"base", &d.baseX, &d.baseZ},
                           std::tuple{"helipad", &d.helipadX, &d.helipadZ}, std::tuple{"gunShop", &d.gunShopX, &d.gunShopZ}}) {
    if (!j.contains(key)) continue;
    const auto& cell = j[key];
    Require(cell.is_array() && cell.size() == 2 && cell[0].is_number_integer() && cell[1].is_number_integer(), path,
            std::string("\"") + key + "\" must be a block [x, z]");
    *x = cell[0].get<int>();
    *z = cell[1].get<int>();
  }
  Require(d.blocksX >= 1 && d.blocksX <= 64 && d.blocksZ >= 1 && d.blocksZ <= 64, path, "blocksX and blocksZ must be 1..64");
  Require(d.blockSize >= 20 && d.roadWidth >= 6 && d.sidewalkWidth >= 1 && d.sidewalkWidth * 4 < d.blockSize, path,
          "blockSize, roadWidth or sidewalkWidth out of range");
  Require(d.minBuildingHeight > 0 && d.maxBuildingHeight >= d.minBuildingHeight, path, "building heights out of order");
  Require(d.lotsPerSide >= 1 && d.lotsPerSide <= 6, path, "lotsPerSide must be 1..6");
  return d;
}

}  // namespace gc
