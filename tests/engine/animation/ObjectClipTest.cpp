/*
 * Parses short clip texts with ClipOf and checks sampling, wrap modes and refusals. Sampling is
 * given a time within the clip, and the mapping from play time to clip time is tested separately
 * through WrapTime. Bad clips must raise an AnimationLoadError whose text names the JSON path.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/ObjectClip.h"

using namespace gc;

namespace {

// The file name is static and so outlives the call; the parsed JSON does not, so the returned clip
// must not refer to it.
ObjectClip ClipOf(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text);
  static const std::string file = "clip.json";
  return ObjectClip::FromJson(AnimationJson(json, file), "clip");
}

// No length is given, so the latest key, position at 3, sets it. Rotation ends earlier, at 2,
// which lets a test see it hold its last value.
const char* kDoor = R"({"wrap": "once", "tracks": [
  {"path": "Frame/Leaf", "position": [[0, [0, 0, 0]], [1, [2, 0, 0]], [3, [2, 4, 0]]],
   "rotation": [[0, [0, 0, 0]], [2, [0, 90, 0]]]},
  {"path": "Light", "active": [[1, false], [2, true]]}
]})";

}  // namespace

TEST(ObjectClip, SamplesPositionRotationAndActivation) {
  ObjectClip clip = ClipOf(kDoor);
  EXPECT_FLOAT_EQ(clip.length(), 3.0f) << "the last key sets the length";
  ASSERT_EQ(clip.tracks().size(), 2u);
  EXPECT_EQ(clip.tracks()[0].path, "Frame/Leaf");

  ObjectClip::Sample s = clip.SampleTrack(0, 0.5f);
  EXPECT_TRUE(s.hasPosition && s.hasRotation && !s.hasActive);
  EXPECT_NEAR(s.position.x, 1.0f, 1e-5f);
  // Midway between the keys at 1 and 3, so y is half of 4 while x stays 2.
  s = clip.SampleTrack(0, 2.0f);
  EXPECT_NEAR(s.position.x, 2.0f, 1e-5f);
  EXPECT_NEAR(s.position.y, 2.0f, 1e-5f);
  // Halfway through the turn the leaf faces 45 degrees right; after the last key it holds 90.
  Vector3 half = clip.SampleTrack(0, 1.0f).rotation * Vector3::forward();
  EXPECT_NEAR(half.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(half.z, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR((clip.SampleTrack(0, 3.0f).rotation * Vector3::forward()).x, 1.0f, 1e-4f);

  EXPECT_FALSE(clip.SampleTrack(1, 0.5f).hasActive) << "activation is left alone before its first key";
  ObjectClip::Sample atKey = clip.SampleTrack(1, 1.0f);
  EXPECT_TRUE(atKey.hasActive);
  EXPECT_FALSE(atKey.active);
  // Activation steps at its keys instead of blending: false holds right up to 2.
  EXPECT_FALSE(clip.SampleTrack(1, 1.99f).active);
  EXPECT_TRUE(clip.SampleTrack(1, 2.0f).active);
}

TEST(ObjectClip, WrapModesMapPlayTime) {
  struct Case {
    const char* wrap;
    float seconds, expected;
  };
  // With length 3, loop gives 4 - 3 = 1. pingPong has a 6 s round trip: 4 is on the way back, at 6
  // - 4 = 2, and 7 is 7 - 6 = 1 into the next trip.
  for (Case c : {Case{"once", 5.0f, 3.0f}, Case{"once", -1.0f, 0.0f}, Case{"clampForever", 7.0f, 3.0f},
                 Case{"loop", 4.0f, 1.0f}, Case{"pingPong", 4.0f, 2.0f}, Case{"pingPong", 7.0f, 1.0f}}) {
    // The single key is at 0, so the length has to be written out; without it the clip would be
    // refused.
    std::string text =
        std::string(R"({"length": 3, "wrap": ")") + c.wrap + R"(", "tracks": [{"active": [[0, true]]}]})";
    EXPECT_FLOAT_EQ(ClipOf(text).WrapTime(c.seconds), c.expected) << c.wrap << " at " << c.seconds;
  }
}

TEST(ObjectClip, RefusesBadClipsNamingThePath) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // In a key, index 0 is the time and 1 the value, so position[1][0] is the second key's time,
  // which drops from 1 to 0.5.
  for (Case c :
       {Case{R"({"tracks": []})", "clip.json: tracks: a clip needs at least one track"},
        Case{R"({"tracks": [{"path": "A"}]})", "clip.json: tracks[0]: a track needs position"},
        Case{R"({"tracks": [{"position": [[1, [0,0,0]], [0.5, [1,0,0]]]}]})",
             "clip.json: tracks[0].position[1][0]: key times must not go back"},
        Case{R"({"tracks": [{"active": [[0, true]]}]})", "clip.json: (top): a clip needs a length above 0"},
        Case{R"({"wrap": "bounce", "tracks": [{"active": [[1, true]]}]})",
             "clip.json: wrap: unknown wrap mode \"bounce\""},
        Case{R"({"tracks": [{"rotation": [[0, [0, 90]]]}]})", "tracks[0].rotation[0][1]: expected [x, y, z]"}}) {
    try {
      ClipOf(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const AnimationLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}
