/*
 * Checks that JSON text, JSON numbers and content names are accepted up to their limits and
 * refused beyond them with an error that names the culprit. Parsing cases go through RefusalOf,
 * which turns the outcome into a string, so one table can hold accepted and refused inputs
 * together. The file test works in a real temporary folder, the number test compares optionals
 * where an empty one means refusal, and the name test checks that IsInside and Path agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonNumber.h"

using namespace gc;

namespace {

// Wraps inner in depth pairs of brackets, so Nested(2) gives "[[1]]". The result is well-formed as
// long as inner is, which leaves depth as the only reason to refuse it.
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// Only JsonError is caught; another exception type escapes and fails the test instead of passing
// for a refusal.
std::string RefusalOf(const std::string& text) {
  try {
    ParseJson(text, "content/x.json");
  } catch (const JsonError& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace

// The first two rows pin the limit from both sides: kMaxDepth levels pass, one more does not.
// Brackets inside a string must not count as depth, even after an escaped quote. The last row is
// all spaces, which is no valid JSON either, so expecting the size message shows that size is what
// gets reported.
TEST(JsonFile, RefusesWhatWouldExhaustTheStackOrMemoryNamingTheFile) {
  struct Case {
    std::string text;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {Nested(JsonLimits::kMaxDepth), nullptr},
      {Nested(JsonLimits::kMaxDepth + 1), "nest deeper than 256 levels"},
      {Nested(30000), "nest deeper than 256 levels"},
      {"[\"" + std::string(1000, '[') + "\"]", nullptr},      // brackets in a text
      {"[\"\\\"" + std::string(1000, '{') + "\"]", nullptr},  // after an escaped quote
      {"[1e400]", "not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"{\"a\": 1", "not valid JSON"},
      {std::string(JsonLimits::kMaxBytes + 1, ' '), "more than a JSON file may hold"},
  };
  for (const Case& c : cases) {
    std::string refusal = RefusalOf(c.text);
    // Cut to 40 characters because the largest text exceeds kMaxBytes and would flood the failure
    // output.
    SCOPED_TRACE(c.text.substr(0, 40));
    if (!c.refusal) {
      EXPECT_EQ(refusal, "(accepted)");
      continue;
    }
    // rfind with position 0 can match only at the start, so this is a prefix test: the file name
    // has to come first.
    EXPECT_EQ(refusal.rfind("content/x.json: ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
  }
}

TEST(JsonFile, ReadsFilesAndNamesOnesThatCannotBeRead) {
  // The process id keeps test processes running at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("gc_json_file_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next line reads it.
  std::ofstream(dir / "ok.json") << R"({"a": [1, 2]})";
  EXPECT_EQ(ReadJsonFile((dir / "ok.json").string())["a"][1], 2);
  for (const char* name : {"missing.json", ""}) {
    std::string path = (dir / name).string();  // a file that is not there, and a folder
    try {
      ReadJsonFile(path);
      ADD_FAILURE() << path << " read";
    } catch (const JsonError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(path + ": cannot be read", 0), 0u) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}

// An integer must fit exactly: 3.0 becomes 3, but 3.5 and 2147483648 give nullopt. For float only
// the range counts, not precision: -2147483649 is accepted although it rounds to -2147483648.
// Strings and booleans are never converted.
TEST(JsonNumber, ConvertsOnlyNumbersTheTypeHolds) {
  using Json = nlohmann::json;
  struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  } cases[] = {
      {"7", 7, 7.0f},
      {"-2147483648", INT32_MIN, -2147483648.0f},
      {"3.0", 3, 3.0f},
      {"2147483648", std::nullopt, 2147483648.0f},
      {"-2147483649", std::nullopt, -2147483649.0f},
      {"9223372036854775807", std::nullopt, 9223372036854775807.0f},  // read as -1 when cast
      {"18446744073709551615", std::nullopt, 18446744073709551615.0f},
      {"2147483648.0", std::nullopt, 2147483648.0f},
      {"3.5", std::nullopt, 3.5f},
      {"1e308", std::nullopt, std::nullopt},  // read as -2147483648 and as infinity when cast
      {"\"7\"", std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Json j = Json::parse(c.text);
    EXPECT_EQ(JsonNumberAs<int>(j), c.asInt);
    EXPECT_EQ(JsonNumberAs<float>(j), c.asFloat);
  }
  // This value is above INT64_MAX, so a conversion that went through a signed 64-bit integer would
  // lose it.
  EXPECT_EQ(JsonNumberAs<uint64_t>(Json::parse("18446744073709551615")), UINT64_MAX);
  EXPECT_EQ(JsonNumberAs<uint64_t>(Json::parse("-1")), std::nullopt);
  EXPECT_EQ(JsonNumberAs<uint32_t>(Json::parse("4294967296")), std::nullopt);
  EXPECT_EQ(JsonNumberAs<double>(Json::parse("1e308")), 1e308);
}

// Only a whole ".." component is refused; dots within a longer name, as in "a..b.png" or "...",
// are ordinary characters. "templates/.." is refused though it would lead back only to the root,
// and so are absolute and empty names.
TEST(ContentNames, StayInsideTheContentFolder) {
  for (const char* inside : {"scenes/GamePlay.json", "textures/a..b.png", "..hidden/x", "a/.../b"}) {
    EXPECT_TRUE(Content::IsInside(inside)) << inside;
    EXPECT_EQ(Content::Path(inside), Content::Root() + "/" + inside);
  }
  for (const char* outside : {"../secret.json", "scenes/../../secret.json", "templates/..", "..", "/etc/passwd", ""}) {
    EXPECT_FALSE(Content::IsInside(outside)) << outside;
    try {
      Content::Path(outside);
      ADD_FAILURE() << outside << " resolved";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("content name \"" + std::string(outside) + "\" is refused"),
                std::string::npos)
          << e.what();
    }
  }
}
