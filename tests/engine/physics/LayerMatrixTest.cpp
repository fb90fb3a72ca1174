/*
 * Checks that layer names and ignored pairs are read from JSON, and that bad text or a missing
 * file throws std::runtime_error. Text goes through Parse, whose second argument must turn up in
 * the error message; the shipped file is loaded from the source tree.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMatrix.h"

namespace gc {
namespace {

TEST(LayerMatrix, ParsesNamesAndIgnoredPairs) {
  LayerMatrix m = LayerMatrix::Parse(
      R"({"layers": ["Default", "", "Ignore Raycast", "", "", "", "", "", "Hero", "Bullet"],
          "ignoreCollisions": [["Hero", "Bullet"]]})",
      "test");
  // A layer's number is its place in the array, with empty names counted: "Hero" is the ninth
  // entry, so 8.
  EXPECT_EQ(m.NameToLayer("Hero"), 8);
  EXPECT_EQ(m.LayerName(9), "Bullet");
  EXPECT_FALSE(m.Collides(8, 9));
  // The pair is listed once but holds in both orders.
  EXPECT_FALSE(m.Collides(9, 8));
  EXPECT_TRUE(m.Collides(8, 8));
  EXPECT_EQ(m.NameToLayer("Water"), -1) << "names come from the file only";
}

TEST(LayerMatrix, RefusesBadFilesNamingTheProblem) {
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"layers": [1]})", "layer 0"},
      {R"({"layers": ["A"], "ignoreCollisions": [["A", "B"]]})", "unknown layer \"B\""},
      {R"({"layers": ["A", "A"]})", "used twice"},
      {R"({"layer": []})", "unknown key"},
  };
  for (const Case& c : cases) {
    try {
      LayerMatrix::Parse(c.text, "layers.json");
      // Reached only when Parse accepts the text without throwing.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("layers.json"), std::string::npos);
    }
  }
  EXPECT_THROW(LayerMatrix::LoadFile("/no/such/layers.json"), std::runtime_error);
}

TEST(LayerMatrix, ShippedFileLoads) {
  LayerMatrix m = LayerMatrix::LoadFile(std::string(GC_SOURCE_DIR) + "/content/physics/layers.json");
  EXPECT_EQ(m.LayerName(0), "Default");
  EXPECT_EQ(m.LayerName(2), "Ignore Raycast");
}

}  // namespace
}  // namespace gc
