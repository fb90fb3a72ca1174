/*
 * Loads city descriptions from a temporary content folder and checks that good ones are read and
 * bad ones are refused with a precise message. The fixture points the global content root at that
 * folder and puts it back afterwards. Cases write the JSON under test to one reused file, then
 * load it directly or through a scene that names it. Direct loading reports a refusal by throwing,
 * while scene loading turns it into a false result and a log line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/scene/SceneManager.h"
#include "kits/city/CityDescription.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace gc;
namespace fs = std::filesystem;

namespace {

// A content folder holding the game's own city description and a scene that names a city.
class CityDescriptionTest : public test::TestWorld {
 protected:
  CityDescriptionTest() {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder; anything left under the same name is cleared first.
    dir = fs::temp_directory_path() / ("gc_city_description_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "city");
    fs::create_directories(dir / "scenes");
    // The copy has to come before SetRoot, because Content::Path must still resolve to the game's
    // own content here.
    fs::copy_file(Content::Path("city/harbour.json"), dir / "city/harbour.json");
    previousRoot = Content::Root();
    Content::SetRoot(dir.string());
    Write("scenes/Town.json",
          R"({"objects": [{"name": "City", "components": [{"type": "CityGenerator", "city": "bad"}]}]})");
  }
  ~CityDescriptionTest() override {
    // The root is restored before the folder goes, so it never points at a deleted directory.
    Content::SetRoot(previousRoot);
    fs::remove_all(dir);
  }
  // The stream is a temporary: it replaces the old text and is closed at the end of the statement,
  // so a load that follows sees the whole file.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
  // Only AssetError counts as a refusal; another exception type escapes and fails the test. The
  // marker for success is returned as text so that callers can compare either outcome as a string.
  std::string Refusal(const std::string& text) {
    Write("city/bad.json", text);
    try {
      CityDescription::Load("bad");
    } catch (const AssetError& e) {
      return e.what();
    }
    return "(accepted)";
  }

  fs::path dir;
  std::string previousRoot;
};

}  // namespace

TEST_F(CityDescriptionTest, TheHarbourIsReadAsWritten) {
  CityDescription d = CityDescription::Load("harbour");
  EXPECT_EQ(d.seed, 1947u);
  EXPECT_EQ(d.lotsPerSide, 3);
  EXPECT_EQ(d.gunShopX, 3);
  EXPECT_EQ(d.gunShopZ, 1);
}

TEST_F(CityDescriptionTest, OutOfRangeValuesAreRefusedNamingFileKeyAndRange) {
  struct Case {
    const char* text;
    const char* refusal;
  } cases[] = {
      {R"({"blockSize": 1e30})", "\"blockSize\" must be a number in 20..400 m, got 1e+30"},
      {R"({"pierCount": 2e9})", "\"pierCount\" must be a whole number in 0..32, got 2000000000.0"},
      {R"({"harbourDepth": -1e30})", "\"harbourDepth\" must be a number in 20..1000 m, got -1e+30"},
      {R"({"blocksX": 9223372036854775807})", "\"blocksX\" must be a whole number in 1..64 blocks"},
      {R"({"seed": -1})", "\"seed\" must be a whole number in 0..18446744073709551615, got -1"},
      {R"({"roadWidth": "wide"})", "\"roadWidth\" must be a number in 6..40 m, got \"wide\""},
      {R"({"lotsPerSide": 2.5})", "\"lotsPerSide\" must be a whole number in 1..6"},
      {R"([{"blocksX": 2}])", "a city description is a JSON object"},
      {R"({"blocksx": 2})", "unknown key \"blocksx\""},
      {R"({"park": [8, 3]})", "\"park\" must be a block [x, z] with x in 0..7 and z in 0..6"},
      {R"({"base": [-1, 5]})", "\"base\" must be a block [x, z]"},
      {R"({"helipad": [5, 7]})", "\"helipad\" must be a block [x, z]"},
      {R"({"gunShop": [3, 1e10]})", "\"gunShop\" must be a block [x, z]"},
      {R"({"gunShop": [2, 3]})", "\"gunShop\" shares its block with another special block"},
      {R"({"blocksX": 2, "blocksZ": 2, "park": [0, 0], "base": [1, 1], "helipad": [0, 1]})",
       "\"gunShop\" [3, 1] (the default) is off a grid of 2 x 2 blocks"},
      {R"({"sidewalkWidth": 16})", "\"sidewalkWidth\" must be less than a quarter of \"blockSize\""},
      {R"({"minBuildingHeight": 50, "maxBuildingHeight": 20})", "\"maxBuildingHeight\" is below"},
      {R"({"blockSize": 30, "lotsPerSide": 6})", "lots narrower than 8 m"},
  };
  for (const Case& c : cases) {
    std::string refusal = Refusal(c.text);
    // Searching backwards from position 0 can match only at the start, so this requires the
    // message to open with the full file path.
    EXPECT_EQ(refusal.rfind((dir / "city/bad.json").string() + ": ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.text << "\n" << refusal;
  }
  // The pair [-1, -1] leaves a special place out, so a single-block city is valid with just its
  // base. A half-negative pair such as [-1, 5] is refused above.
  EXPECT_EQ(Refusal(R"({"park": [-1, -1], "blocksX": 1, "blocksZ": 1, "base": [0, 0], "helipad": [-1, -1],
                        "gunShop": [-1, -1]})"),
            "(accepted)");
}

TEST_F(CityDescriptionTest, ASceneNamingABadCityIsRefusedAsItLoads) {
  Write("city/bad.json", R"({"blockSize": 1e30})");
  test::LogCapture logs;
  EXPECT_FALSE(SceneManager::LoadSceneNow("Town"));
  EXPECT_TRUE(logs.Contains("Town.json: ")) << logs.lines()[0].message;
  EXPECT_TRUE(logs.Contains("\"blockSize\" must be a number in 20..400 m")) << logs.lines()[0].message;
}
