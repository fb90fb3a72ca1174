/*
 * Reads a city's settings from JSON and refuses bad ones with an AssetError. Load finds and parses
 * the file, and FromJson checks it through a reader that notes each key it is asked for. A key
 * left out keeps its default. The order of reads matters: the grid size comes before the special
 * blocks measured against it, and unknown keys are looked for only once the known ones have been
 * read.
 */
#include "kits/city/CityDescription.h"

#include <set>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonNumber.h"

namespace gc {
namespace {

template <class T>
std::string NumberText(T v) {
  // A stream prints a float briefly, such as 0.5, where to_string would give 0.500000.
  if constexpr (std::is_integral_v<T>) return std::to_string(v);
  std::ostringstream out;
  out << v;
  return out.str();
}

// Reads the description's keys, each within its range, so that a slip in the file cannot grow a
// city of a million blocks or lanes; every refusal names the file, the key and the range.
class DescriptionReader {
 public:
  DescriptionReader(const nlohmann::json& j, std::string file) : j_(j), file_(std::move(file)) {
    if (!j.is_object()) Fail("a city description is a JSON object of its settings");
  }

  // Does not return, which is why callers dereference their values straight after a failed check.
  [[noreturn]] void Fail(const std::string& what) const { throw AssetError(file_ + ": " + what); }

  template <class T>
  void Number(const char* key, T& out, T lo, T hi, const char* unit) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    std::optional<T> n = JsonNumberAs<T>(*v);
    if (!n || *n < lo || *n > hi) {
      std::string kind = std::is_integral_v<T> ? "a whole number" : "a number";
      Fail("\"" + std::string(key) + "\" must be " + kind + " in " + NumberText(lo) + ".." + NumberText(hi) + unit +
           ", got " + v->dump());
    }
    // Reached only with a value in range, both ends included, so a refused one does not land in
    // the description.
    out = *n;
  }

  // A block of the grid, [x, z], or [-1, -1] for none.
  void Cell(const char* key, int& x, int& z, int blocksX, int blocksZ) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    std::optional<int> cx, cz;
    if (v->is_array() && v->size() == 2) cx = JsonNumberAs<int>((*v)[0]), cz = JsonNumberAs<int>((*v)[1]);
    // Both numbers must be -1: [-1, 3] is neither none nor on the grid. Anything but a two-element
    // array leaves both empty and is refused as well.
    bool none = cx == -1 && cz == -1;
    bool onGrid = cx && cz && *cx >= 0 && *cx < blocksX && *cz >= 0 && *cz < blocksZ;
    if (!none && !onGrid)
      Fail("\"" + std::string(key) + "\" must be a block [x, z] with x in 0.." + std::to_string(blocksX - 1) +
           " and z in 0.." + std::to_string(blocksZ - 1) + " (or [-1, -1] for none), got " + v->dump());
    x = *cx, z = *cz;
  }

  void Require(bool ok, const std::string& what) const {
    if (!ok) Fail(what);
  }

  // A misspelt key would otherwise leave its setting at the default without a word.
  void RefuseUnknownKeys() const {
    // Call this after the last read, since a key counts as known only once Find has been asked for
    // it.
    for (const auto& [key, value] : j_.items())
      if (!read_.count(key)) Fail("unknown key \"" + key + "\"");
  }

 private:
  const nlohmann::json* Find(const char* key) {
    read_.insert(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }

  // Held by reference, so the JSON must outlive the reader.
  const nlohmann::json& j_;
  std::string file_;
  std::set<std::string> read_;
};

}  // namespace

CityDescription CityDescription::Load(const std::string& name) {
  std::string path = Content::Path("city/" + name + ".json");
  return FromJson(ReadJsonFile(path), name, path);
}

CityDescription CityDescription::FromJson(const nlohmann::json& json, const std::string& name,
                                          const std::string& file) {
  DescriptionReader r(json, file);
  CityDescription d;
  d.name = name;
  // The type is spelled out because the plain 0 is an int and UINT64_MAX is not, so it could not
  // be deduced.
  r.Number<uint64_t>("seed", d.seed, 0, UINT64_MAX, "");
  r.Number("blocksX", d.blocksX, 1, 64, " blocks");
  r.Number("blocksZ", d.blocksZ, 1, 64, " blocks");
  r.Number("blockSize", d.blockSize, 20.0f, 400.0f, " m");
  r.Number("roadWidth", d.roadWidth, 6.0f, 40.0f, " m");
  r.Number("sidewalkWidth", d.sidewalkWidth, 1.0f, 20.0f, " m");
  r.Number("harbourDepth", d.harbourDepth, 20.0f, 1000.0f, " m");
  r.Number("pierCount", d.pierCount, 0, 32, "");
  r.Number("minBuildingHeight", d.minBuildingHeight, 2.0f, 300.0f, " m");
  r.Number("maxBuildingHeight", d.maxBuildingHeight, 2.0f, 300.0f, " m");
  r.Number("lotsPerSide", d.lotsPerSide, 1, 6, "");
  std::set<std::pair<int, int>> specials;
  // The pointers lead into d, so Cell writes there directly and a missing key leaves the default
  // for the checks below.
  for (auto [key, x, z] :
       {std::tuple{"park", &d.parkX, &d.parkZ}, std::tuple{"base", &d.baseX, &d.baseZ},
        std::tuple{"helipad", &d.helipadX, &d.helipadZ}, std::tuple{"gunShop", &d.gunShopX, &d.gunShopZ}}) {
    r.Cell(key, *x, *z, d.blocksX, d.blocksZ);
    // A default cell may lie off a smaller grid than the default one: then it has to be given.
    bool none = *x == -1 && *z == -1;
    // For example, a 4 x 4 grid with no "base" key is refused, because the default [6, 5] lies
    // outside it.
    r.Require(none || (*x < d.blocksX && *z < d.blocksZ), std::string("\"") + key + "\" [" + std::to_string(*x) + ", " +
                                                              std::to_string(*z) + "] (the default) is off a grid of " +
                                                              std::to_string(d.blocksX) + " x " +
                                                              std::to_string(d.blocksZ) + " blocks: give it");
    // The insert fails on a cell already taken; blocks set to none are exempt, so several may be
    // absent.
    r.Require(none || specials.insert({*x, *z}).second,
              std::string("\"") + key + "\" shares its block with another special block");
  }
  r.RefuseUnknownKeys();
  r.Require(d.sidewalkWidth * 4 < d.blockSize, "\"sidewalkWidth\" must be less than a quarter of \"blockSize\"");
  r.Require(d.maxBuildingHeight >= d.minBuildingHeight, "\"maxBuildingHeight\" is below \"minBuildingHeight\"");
  // The defaults give (60 - 2 * 3) / 2 = 27 m a lot, and six lots a side would still pass at 9 m.
  r.Require((d.blockSize - 2 * d.sidewalkWidth) / static_cast<float>(d.lotsPerSide) >= 8.0f,
            "\"lotsPerSide\" leaves lots narrower than 8 m: each is (blockSize - 2 x sidewalkWidth) / lotsPerSide");
  return d;
}

}  // namespace gc
