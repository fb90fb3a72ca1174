/*
 * Feeds graph and clip JSON to the reader and the library, and checks that good input loads and
 * bad input is refused with a message naming the file and the spot in the JSON. Most cases damage
 * one place of a small valid graph with Replace and turn the resulting AnimationLoadError into
 * text with RefusalOf. The library test uses real files instead, written by TempContent to a
 * temporary folder that has to exist for as long as the library loads from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/AnimatorControllerReader.h"

using namespace gc;

namespace {

// The cases edit this text by exact substring, spacing and line breaks included, so reformatting
// it breaks them. "name": "B" matches B's own declaration, since the transition refers to B
// through "to".
const std::string kSmallGraph = R"({
  "parameters": [{"name": "Go", "type": "bool"}, {"name": "Hit", "type": "trigger"},
                 {"name": "Speed", "type": "float"}, {"name": "Count", "type": "int"}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "length": 1, "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "is": true}]}]},
    {"name": "B", "events": [{"time": 0.5, "method": "Ping"}]}
  ]}]
})";

// Swaps the first match. A pattern that is not found fails the test and leaves the text unchanged;
// ASSERT_NE cannot be used here because it needs a function returning void.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Returns the error text, or a marker that matches no expected message, so a wrongly accepted
// graph shows up as a failed comparison. Other exception types pass through.
std::string RefusalOf(const std::string& text) {
  try {
    AnimatorControllerReader::ReadText(text, "broken");
  } catch (const AnimationLoadError& e) {
    return e.what();
  }
  return "(accepted)";
}

// The process id keeps test programs running at the same time apart. Two objects in one process
// would share the folder, and the first destroyed would delete it for both.
struct TempContent {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("gc_anim_" + std::to_string(::getpid()));
  TempContent() { std::filesystem::create_directories(root / "animators" / "clips"); }
  ~TempContent() { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // library opens the file.
  void Write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }
};

}  // namespace

TEST(AnimatorControllerReader, RefusesBadGraphsNamingFileAndPath) {
  struct Case {
    std::string from, to, expected;
  };
  // Expected texts are searched for as substrings, so several rows leave out the file name. 1e999
  // does not fit a double: the parser itself refuses it, and the message has no JSON path. The row
  // starting with ]}] matches the end of the graph and adds anyState beside the states list.
  const Case cases[] = {
      {"\"layers\"", "\"layers\" [", "broken: not valid JSON"},
      {"\"to\": \"B\"", "\"to\": \"C\"", "broken: layers[0].states[0].transitions[0].to: unknown state \"C\""},
      {"\"parameter\": \"Go\"", "\"parameter\": \"Gone\"",
       "broken: layers[0].states[0].transitions[0].conditions[0].parameter: unknown parameter \"Gone\""},
      {"\"length\": 1", "\"length\": 1e999",
       "broken: not valid JSON: [json.exception.out_of_range.406] number overflow"},
      {"\"length\": 1", "\"lenght\": 1", "broken: layers[0].states[0]: unknown key \"lenght\""},
      {"\"length\": 1", "\"length\": 0", "layers[0].states[0].length: a state's length must be above 0"},
      {"\"name\": \"B\"", "\"name\": \"A\"", "layers[0].states[1].name: state \"A\" is declared twice"},
      {"\"is\": true", "\"greater\": 1", "conditions[0]: a bool condition needs \"is\""},
      {"\"parameter\": \"Go\", \"is\": true", "\"parameter\": \"Hit\", \"is\": true",
       "conditions[0]: a trigger condition names only its parameter"},
      {"\"parameter\": \"Go\", \"is\": true", "\"parameter\": \"Speed\", \"equals\": 1",
       "conditions[0].equals: equality tests an int parameter"},
      {"\"parameter\": \"Go\", \"is\": true", "\"parameter\": \"Count\", \"equals\": 1.5",
       "conditions[0].equals: expected an integer"},
      {"\"time\": 0.5", "\"time\": 1.5", "layers[0].states[1].events[0].time: an event's normalised time lies in 0..1"},
      {"\"method\": \"Ping\"", "\"method\": \"\"", "events[0].method: empty string"},
      {"\"name\": \"B\"", "\"name\": \"B\", \"clip\": \"nowhere\"",
       "layers[0].states[1].clip: unknown clip \"nowhere\""},
      {"\"name\": \"B\"", "\"name\": \"B\", \"terminal\": true, \"transitions\": []",
       "layers[0].states[1].transitions: a terminal state has no transitions"},
      {"\"name\": \"B\"", "\"name\": \"B\", \"blend\": {\"parameter\": \"Go\", \"motions\": []}",
       "blend.parameter: a blend runs over a float parameter"},
      {"]}]\n}", "], \"anyState\": [{\"to\": \"A\"}]}]\n}",
       "layers[0].anyState[0]: an Any State transition needs a condition"},
      {"{\"name\": \"Go\", \"type\": \"bool\"}", "{\"name\": \"Go\", \"type\": \"boolean\"}",
       "parameters[0].type: unknown parameter type \"boolean\""},
      {"\"to\": \"B\",", "\"to\": \"B\", \"canTransitionToSelf\": true,", "unknown key \"canTransitionToSelf\""},
  };
  for (const Case& c : cases)
    EXPECT_NE(RefusalOf(Replace(kSmallGraph, c.from, c.to)).find(c.expected), std::string::npos)
        << "expected: " << c.expected << "\n     got: " << RefusalOf(Replace(kSmallGraph, c.from, c.to));
  // The unedited graph must load, which shows that the refusals come from the edits.
  EXPECT_EQ(RefusalOf(kSmallGraph), "(accepted)");
}

// JSON text cannot spell NaN, so the value is put into the parsed tree and handed to Read
// directly. The message starts with the third argument, the path, not with the name "nan".
TEST(AnimatorControllerReader, RefusesANaNNamingItsPath) {
  nlohmann::json json = nlohmann::json::parse(kSmallGraph);
  json["layers"][0]["states"][1]["speed"] = std::nan("");
  try {
    AnimatorControllerReader::Read(json, "nan", "content/animators/nan.json");
    FAIL() << "a NaN speed was accepted";
  } catch (const AnimationLoadError& e) {
    EXPECT_STREQ(e.what(), "content/animators/nan.json: layers[0].states[1].speed: not a finite number");
  }
}

TEST(AnimationLibrary, LoadsGraphsAndClipsFromTheContentFolderAndRefusesBadFiles) {
  TempContent content;
  content.Write("animators/clips/swing.json",
                R"({"tracks": [{"path": "Leaf", "rotation": [[0, [0, 0, 0]], [2, [0, -90, 0]]]}]})");
  // B has no length of its own; the clip's last key, at 2 s, supplies it.
  content.Write("animators/door.json", Replace(kSmallGraph, "\"name\": \"B\"", "\"name\": \"B\", \"clip\": \"swing\""));
  content.Write("animators/bad.json", Replace(kSmallGraph, "\"to\": \"B\"", "\"to\": \"Nowhere\""));
  AnimationLibrary library(content.root.string());

  auto door = library.Controller("door");
  EXPECT_EQ(library.Controller("door"), door) << "loaded once and shared";
  const AnimatorStateDef& b = door->layers()[0].states[1];
  ASSERT_TRUE(b.clip);
  EXPECT_EQ(b.clip, library.Clip("swing"));
  EXPECT_FLOAT_EQ(b.length, 2.0f) << "a state with a clip lasts as long as the clip";

  std::string bad = (content.root / "animators" / "bad.json").string();
  // The inner catch checks the message, then rethrows so that EXPECT_THROW still sees the
  // exception.
  EXPECT_THROW(
      {
        try {
          library.Controller("bad");
        } catch (const AnimationLoadError& e) {
          EXPECT_STREQ(e.what(), (bad + ": layers[0].states[0].transitions[0].to: unknown state \"Nowhere\"").c_str());
          throw;
        }
      },
      AnimationLoadError);
  // Same path, now with a valid graph: this loads only if the library reads the file again.
  content.Write("animators/bad.json", kSmallGraph);
  EXPECT_NO_THROW(library.Controller("bad")) << "a refused file is not remembered";
  EXPECT_THROW(library.Controller("missing"), AnimationLoadError);
  EXPECT_THROW(library.Controller("../door"), AnimationLoadError);
}
