/*
 * Follows sound recipes from JSON text to samples. The reader turns text into a recipe or throws
 * an error that names the file and the path of the bad field; the synth renders the recipe, and
 * the tests measure the clip by loudness over time windows, zero crossings and steps between
 * samples. The clip cache sits on top and behaves differently: it logs a failure and returns an
 * empty clip instead of throwing. Its tests therefore read the log, both for the game's own sounds
 * and for broken files in a temporary folder.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioContentError.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"
#include "tests/support/LogCapture.h"

namespace gc {
namespace {

using nlohmann::json;

// Takes a recipe that should be valid. A reader error is not caught here, so it fails the calling
// test.
ClipPtr Synth(const std::string& text) {
  return SoundSynth::Render(SoundRecipeReader::ParseText(text, "test.json", "t"));
}

// Gives the reader's message, or "(accepted)" when nothing was thrown. That text lacks the file
// prefix, so a recipe wrongly accepted fails the check with a readable reason.
std::string ErrorOf(const std::string& text) {
  try {
    SoundRecipeReader::ParseText(text, "content/audio/bad.json", "bad");
  } catch (const AudioContentError& e) {
    return e.what();
  }
  return "(accepted)";
}

// Loudness of one channel between two times in seconds, from 0 up. The end is cut to the clip's
// length, and an empty window gives 0 because the divisor is at least 1. At 48000 Hz, 0.5 s is
// sample 24000.
float Rms(const AudioClip& clip, int channel, float from, float to) {
  int a = static_cast<int>(from * clip.frequency());
  int b = std::min(clip.samples(), static_cast<int>(to * clip.frequency()));
  double sum = 0;
  for (int i = a; i < b; ++i) sum += clip.SampleAt(i, channel) * clip.SampleAt(i, channel);
  return static_cast<float>(std::sqrt(sum / std::max(1, b - a)));
}

struct BadRecipe {
  const char* text;
  // A part of the expected message, not the whole of it; the file prefix is checked separately.
  const char* message;
};

class SoundRecipeErrors : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SoundRecipeErrors, NameFileAndPath) {
  std::string message = ErrorOf(GetParam().text);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(message.rfind("content/audio/bad.json: ", 0), 0u) << message;
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// Indexes in paths and note tokens count from 0, so H4 in "C4 H4" is token 1. The 1e999 case fails
// in the JSON parser, before there is a field path to name. The length limit counts start and
// repeats: 9999 intervals of 600 s plus 1 s is 5999401 s, printed as 5.9994e+06; a start at 59.5 s
// plus 1 s is 60.5 s; seven tokens of 10 s are 70 s, as holds take a step each.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundRecipeErrors,
    ::testing::Values(
        BadRecipe{R"({"layers": [ {"kind": "tone", "length": 1} )", "not valid JSON"},
        BadRecipe{R"({"layers": [{"kind": "tone", "length": 1}, {"kind": "chirp"}]})",
                  "layers[1].kind: unknown value 'chirp'"},
        BadRecipe{R"({"layers": [{"length": 1}]})", "layers[0].kind: missing"},
        BadRecipe{R"({"layers": [{"kind": "tone", "length": 1, "frequncy": 3}]})", "layers[0].frequncy: unknown key"},
        BadRecipe{R"({"layers": [{"kind": "noise", "length": 1, "envelope": {"attack": 1e999}}]})",
                  "number overflow parsing '1e999'"},
        BadRecipe{R"({"layers": [{"kind": "noise", "length": 1, "envelope": {"sustain": 2}}]})",
                  "layers[0].envelope.sustain: must be in [0, 1], got 2"},
        BadRecipe{R"({"layers": [{"kind": "noise", "length": "long"}]})",
                  "layers[0].length: expected a number, got string"},
        BadRecipe{R"({"layers": [{"kind": "tone"}]})", "layers[0].length: missing"},
        BadRecipe{R"({"layers": [{"kind": "notes", "notes": "C4 H4"}]})",
                  "layers[0].notes: unknown note 'H4' (token 1)"},
        BadRecipe{R"({"layers": [{"kind": "notes", "notes": "- C4"}]})", "layers[0].notes: '-' (hold) before any note"},
        BadRecipe{R"({"layers": [{"kind": "noise", "length": 1, "filter": {"type": "bandpass"}}]})",
                  "layers[0].filter.type: unknown value 'bandpass'"},
        BadRecipe{R"({"sampleRate": 44100.5, "layers": [{"kind": "noise", "length": 1}]})",
                  "sampleRate: expected an integer"},
        BadRecipe{R"({"layers": []})", "layers: expected a non-empty array"},
        // A clip holds at most a minute of sound, however its layers are written.
        BadRecipe{R"({"length": 61, "layers": [{"kind": "noise", "length": 1}]})",
                  "length: must be in [0, 60], got 61"},
        BadRecipe{R"({"layers": [{"kind": "noise", "length": 1},
                                 {"kind": "noise", "length": 1, "repeat": {"count": 10000, "interval": 600}}]})",
                  "layers[1]: lasts 5.9994e+06 s with its start and repeats; a clip holds at most 60 s of sound"},
        BadRecipe{R"({"layers": [{"kind": "tone", "start": 59.5, "length": 1}]})", "layers[0]: lasts 60.5 s"},
        BadRecipe{R"({"layers": [{"kind": "notes", "step": 10, "notes": "C4 - - - - - D4"}]})",
                  "layers[0]: lasts 70 s"},
        BadRecipe{R"([1, 2])", "(top level): expected an object"}));

TEST(SoundRecipe, NaNBuiltInCodeIsRefusedWithItsPath) {
  json j = json::parse(R"({"layers": [{"kind": "tone", "length": 1, "vibrato": {"rate": 1}}]})");
  // JSON text has no way to write NaN, so it is put into the parsed value and handed to Read,
  // which skips the text parser.
  j["layers"][0]["vibrato"]["depth"] = NAN;
  try {
    SoundRecipeReader::Read(j, "code.json", "x");
    FAIL() << "accepted";
  } catch (const AudioContentError& e) {
    EXPECT_STREQ(e.what(), "code.json: layers[0].vibrato.depth: expected a finite number, got NaN");
  }
}

TEST(SoundSynth, ToneHasItsLengthPitchAndPeak) {
  ClipPtr clip = Synth(R"({"peak": 0.5, "layers": [{"kind": "tone", "length": 1.0, "frequency": 440}]})");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_NEAR(clip->Peak(), 0.5f, 0.001f);
  // Counts sign changes between neighbouring samples. A 440 Hz tone crosses zero twice a cycle, so
  // one second has about 880; the margin of 2 allows for the clip's two ends.
  int crossings = 0;
  for (int i = 1; i < clip->samples(); ++i) crossings += (clip->SampleAt(i - 1, 0) < 0) != (clip->SampleAt(i, 0) < 0);
  EXPECT_NEAR(crossings, 880, 2);
}

TEST(SoundSynth, EnvelopeRepeatAndNotesShapeTime) {
  ClipPtr bursts = Synth(R"({"layers": [{"kind": "noise", "length": 0.1, "envelope": {"attack": 0.01, "release": 0.02},
                                         "repeat": {"count": 3, "interval": 0.3}}]})");
  // The third burst starts at 2 x 0.3 s and lasts 0.1 s, giving 0.7 s with no trailing gap.
  EXPECT_NEAR(bursts->length(), 0.7f, 0.001f);
  EXPECT_LT(std::fabs(bursts->SampleAt(0, 0)), 0.01f);  // the attack starts from silence
  // Each window runs from 0.02 s to 0.08 s into its burst, after the 0.01 s attack and before the
  // 0.02 s release.
  for (float at : {0.0f, 0.3f, 0.6f}) EXPECT_GT(Rms(*bursts, 0, at + 0.02f, at + 0.08f), 0.05f) << at;
  // The bursts end at 0.1 s and 0.4 s, and the next ones begin at 0.3 s and 0.6 s. The windows,
  // 0.12 to 0.28 s and 0.42 to 0.58 s, lie inside those gaps.
  for (float gap : {0.12f, 0.42f}) EXPECT_LT(Rms(*bursts, 0, gap, gap + 0.16f), 1e-4f) << gap;
  // Two notes, a held step and a rest at 0.25 s a step: one second.
  ClipPtr tune = Synth(R"({"layers": [{"kind": "notes", "wave": "square", "step": 0.25, "notes": "C4 - E4 ."}]})");
  EXPECT_FLOAT_EQ(tune->length(), 1.0f);
  // The rest is the fourth step, from 0.75 s to 1 s. The window stays just inside it.
  EXPECT_LT(Rms(*tune, 0, 0.76f, 0.99f), 1e-4f);
}

// Pan -1 puts the layer wholly in channel 0, the left one, and leaves channel 1 practically
// silent.
TEST(SoundSynth, PanPlacesLayersInStereo) {
  ClipPtr clip = Synth(R"({"channels": 2, "layers": [{"kind": "tone", "length": 0.5, "pan": -1}]})");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_GT(Rms(*clip, 0, 0.1f, 0.4f), 0.3f);
  EXPECT_LT(Rms(*clip, 1, 0.1f, 0.4f), 1e-3f);
}

// The noise runs from 0.9 s to 1.1 s in a one-second loop. The last 0.1 s must be folded onto the
// start, not cut off and not allowed to lengthen the clip, so sound is expected before 0.09 s and
// silence in the middle.
TEST(SoundSynth, LoopWrapsWhatRunsPastTheEnd) {
  ClipPtr clip = Synth(R"({"length": 1.0, "loop": true, "layers": [{"kind": "noise", "start": 0.9, "length": 0.2}]})");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_GT(Rms(*clip, 0, 0.0f, 0.09f), 0.05f);
  EXPECT_LT(Rms(*clip, 0, 0.15f, 0.85f), 1e-4f);
}

// Filters and noise must not click where a loop wraps: the step from the last sample to the first
// is no bigger than the steps inside the clip.
TEST(SoundSynth, LoopSeamIsSmooth) {
  // At 55.3 Hz the saw does not fit a whole number of cycles into one second, so its end would not
  // meet its start by itself.
  ClipPtr clip = Synth(R"({"length": 1.0, "loop": true, "layers": [
    {"kind": "noise", "color": "brown", "length": 1.0, "filter": {"type": "lowpass", "cutoff": 300}},
    {"kind": "tone", "wave": "saw", "frequency": 55.3, "length": 1.0, "filter": {"type": "lowpass", "cutoff": 600}}]})");
  // The clip's own largest step is the yardstick, so the check does not depend on how loud the
  // result is.
  float largestStep = 0.0f;
  for (int i = 1; i < clip->samples(); ++i)
    largestStep = std::max(largestStep, std::fabs(clip->SampleAt(i, 0) - clip->SampleAt(i - 1, 0)));
  EXPECT_LE(std::fabs(clip->SampleAt(0, 0) - clip->SampleAt(clip->samples() - 1, 0)), largestStep);
}

TEST(SoundSynth, SameRecipeSameSamples) {
  const char* text = R"({"layers": [{"kind": "noise", "color": "pink", "length": 0.2}]})";
  ClipPtr a = Synth(text), b = Synth(text);
  // Must hold before the comparison below, which reads as many samples from b as a has.
  ASSERT_EQ(a->samples(), b->samples());
  EXPECT_TRUE(std::equal(a->pcm16().begin(), a->pcm16().end(), b->pcm16().begin()));
}

// Every sound the game ships must read and render to something audible.
TEST(GameSounds, EveryRecipeRendersAudio) {
  // A recipe that fails does not throw here, since the cache logs and returns silence. The
  // captured lines are turned into test failures at the end.
  test::LogCapture log;
  AudioClipCache cache;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cache.folder())) {
    if (entry.path().extension() != ".json") continue;
    std::string name = entry.path().stem().string();
    ClipPtr clip = cache.Get(name);
    ++count;
    EXPECT_GT(clip->length(), 0.005f) << name;
    EXPECT_GT(clip->Peak(), 0.05f) << name;
    // Matches names that begin with "music". Those clips must last at least 8 s.
    if (name.find("music") == 0) {
      EXPECT_GE(clip->length(), 8.0f) << name;
    }
  }
  // Without a minimum count, an empty or wrong folder would let the loop pass with nothing
  // checked.
  EXPECT_GE(count, 20);
  for (const auto& line : log.lines()) ADD_FAILURE() << line.message;
}

class ClipCacheFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("gc_audio_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
  std::filesystem::path folder;
};

TEST_F(ClipCacheFiles, BadOrMissingClipsPlayAsSilenceWithOneError) {
  Write("beep.json", R"({"layers": [{"kind": "tone", "length": 0.1}]})");
  Write("broken.json", R"({"layers": [{"kind": "chirp"}]})");
  std::string tune;
  // 600 notes with no "step" given. The expected 75 s therefore also fixes the default step at
  // 0.125 s.
  for (int i = 0; i < 200; ++i) tune += "C4 E4 G4 ";  // a notes layer of 75 s
  Write("endless.json", R"({"layers": [{"kind": "notes", "notes": ")" + tune + R"("}]})");
  AudioClipCache cache(folder.string());
  test::LogCapture log;
  // Compares the two pointers: the second request must return the same clip, not another rendering
  // of it.
  EXPECT_EQ(cache.Get("beep"), cache.Get("beep"));
  EXPECT_FALSE(cache.Get("beep")->empty());
  EXPECT_TRUE(cache.Get("broken")->empty());
  // Asked for again on purpose. The failure is remembered like a good clip, so the error is logged
  // once and not on each request.
  EXPECT_TRUE(cache.Get("broken")->empty());
  EXPECT_EQ(log.Count("broken.json: layers[0].kind: unknown value 'chirp'"), 1);
  EXPECT_TRUE(cache.Get("endless")->empty());
  EXPECT_EQ(log.Count("endless.json: layers[0]: lasts 75 s"), 1);
  EXPECT_TRUE(cache.Get("nothing")->empty());
  EXPECT_EQ(log.Count("nothing.json nor"), 1);
  // A name that contains a path is refused as a name, with its own message instead of the one for
  // a missing file.
  EXPECT_TRUE(cache.Get("../secret")->empty());
  EXPECT_EQ(log.Count("not a valid clip name"), 1);
}

}  // namespace
}  // namespace gc
