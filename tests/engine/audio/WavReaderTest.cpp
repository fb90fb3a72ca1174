/*
 * Builds WAV files byte by byte in memory and checks how the reader treats them. A shape and raw
 * sample bytes go through one builder, so each case differs only in format fields or data;
 * accepted cases compare the decoded clip, refused ones the error text. The last test writes files
 * to disk and goes through the clip cache, where a refused file becomes a logged error and an
 * empty clip.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioContentError.h"
#include "tests/support/LogCapture.h"

namespace gc {
namespace {

// Builds a WAV file in memory: a 'fmt ' chunk of the given shape and `frames` frames of data.
struct WavShape {
  // The cases fill this struct by position, as in {1, 2, 16} for tag, channels and bits, so the
  // order of the fields matters. The defaults describe 16-bit mono PCM.
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint16_t bits = 16;
  uint32_t rate = 22050;
  // When set, the tag field holds 0xFFFE and the real tag moves into the sub-format.
  bool extensible = false;
};

// WAV numbers are little-endian: 0x1234 is stored as 34 12. Put32 relies on this and writes the
// low half first.
void Put16(std::vector<uint8_t>& out, uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void Put32(std::vector<uint8_t>& out, uint32_t v) { Put16(out, uint16_t(v)), Put16(out, uint16_t(v >> 16)); }
// Copies exactly four characters without the terminator, so a shorter name has to be padded, as
// "fmt " is with its space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> MakeWav(const WavShape& s, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> fmt;
  Put16(fmt, s.extensible ? 0xFFFE : s.tag);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  // Bytes per second, then bytes per frame: the default shape gives 22050 x 1 x 16 / 8 = 44100 and
  // 2.
  Put32(fmt, s.rate * s.channels * s.bits / 8);
  Put16(fmt, uint16_t(s.channels * s.bits / 8));
  Put16(fmt, s.bits);
  if (s.extensible) {
    // Size of the extension that follows: 2 bytes of valid bits, 4 of channel mask and a 16-byte
    // sub-format GUID.
    Put16(fmt, 22);
    Put16(fmt, s.bits);
    Put32(fmt, 0);
    // The GUID's first two bytes carry the real format tag; the resize below fills its other 14
    // with zeros.
    Put16(fmt, s.tag);
    fmt.resize(fmt.size() + 14);  // rest of the sub-format GUID
  }
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The overall size is left at 0, so the accepted cases also show that the reader does not depend
  // on it.
  Put32(out, 0);
  PutTag(out, "WAVE");
  PutTag(out, "LIST");  // an unrelated chunk of odd size, padded, before the format
  // The size is 3 although 4 bytes follow, because the padding byte is not counted. A reader that
  // forgot to skip it would look for the next chunk one byte too early.
  Put32(out, 3);
  out.insert(out.end(), {'a', 'b', 'c', 0});
  PutTag(out, "fmt ");
  Put32(out, uint32_t(fmt.size()));
  out.insert(out.end(), fmt.begin(), fmt.end());
  PutTag(out, "data");
  Put32(out, uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Copies the values in the machine's own byte order, which matches the file format on a
// little-endian machine.
template <typename T>
std::vector<uint8_t> Bytes(std::initializer_list<T> values) {
  std::vector<uint8_t> out(values.size() * sizeof(T));
  std::memcpy(out.data(), values.begin(), out.size());
  return out;
}

struct AcceptedWav {
  const char* label;
  WavShape shape;
  std::vector<uint8_t> data;
  int frames;
  // The second stored value is compared because the first is zero in each case and would not
  // reveal wrong scaling or channel order.
  float secondSample;  // frame 0 channel 1 for stereo, frame 1 for mono
};

class WavAccepted : public ::testing::TestWithParam<AcceptedWav> {};

TEST_P(WavAccepted, DecodesSamples) {
  const AcceptedWav& c = GetParam();
  ClipPtr clip = WavReader::Parse(MakeWav(c.shape, c.data), "x.wav", "x");
  EXPECT_EQ(clip->channels(), c.shape.channels);
  EXPECT_EQ(clip->frequency(), int(c.shape.rate));
  EXPECT_EQ(clip->samples(), c.frames);
  float second = c.shape.channels == 2 ? clip->SampleAt(0, 1) : clip->SampleAt(1, 0);
  EXPECT_NEAR(second, c.secondSample, 1e-3f);
}

// 8-bit samples are unsigned around 128, so 255 becomes 127 / 128. 16-bit samples are divided by
// 32768: -16384 gives -0.5 and 8192 gives 0.25. Float samples pass through unchanged. Four 16-bit
// values in stereo make 2 frames.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavAccepted,
    ::testing::Values(AcceptedWav{"pcm8", {1, 1, 8}, {128, 255, 0}, 3, 127 / 128.0f},
                      AcceptedWav{"pcm16_stereo", {1, 2, 16}, Bytes<int16_t>({0, -16384, 100, 200}), 2, -0.5f},
                      AcceptedWav{"float32", {3, 1, 32}, Bytes<float>({0.0f, 0.25f}), 2, 0.25f},
                      AcceptedWav{"extensible_pcm16", {1, 1, 16, 44100, true}, Bytes<int16_t>({0, 8192}), 2, 0.25f}),
    [](const auto& info) { return info.param.label; });

// Found by fuzzing: an empty float data chunk copied from a null pointer (the sanitizer preset sees it).
TEST(WavFiles, AnEmptyFloatDataChunkIsAnEmptyClip) {
  ClipPtr clip = WavReader::Parse(MakeWav({3, 1, 32}, {}), "x.wav", "x");
  EXPECT_EQ(clip->samples(), 0);
}

struct RefusedWav {
  const char* label;
  std::vector<uint8_t> bytes;
  const char* message;
};

class WavRefused : public ::testing::TestWithParam<RefusedWav> {};

TEST_P(WavRefused, SaysWhatWasWrong) {
  try {
    WavReader::Parse(GetParam().bytes, "sounds/bad.wav", "bad");
    FAIL() << "accepted";
  } catch (const AudioContentError& e) {
    std::string message = e.what();
    EXPECT_EQ(message.rfind("sounds/bad.wav: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
}

// The data chunk announces 8 bytes, but cutting 3 off the end leaves 5 of them.
std::vector<uint8_t> Truncated() {
  auto bytes = MakeWav({}, Bytes<int16_t>({1, 2, 3, 4}));
  bytes.resize(bytes.size() - 3);
  return bytes;
}

// The messages carry the offending numbers, which the cases check. The rate 0xb22d5622 is
// 2989315618, more than a signed 32-bit int can hold, and must be printed as that positive number.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavRefused,
    ::testing::Values(RefusedWav{"pcm24", MakeWav({1, 1, 24}, std::vector<uint8_t>(6)), "format tag 1, 24 bits"},
                      RefusedWav{"adpcm", MakeWav({2, 1, 4}, std::vector<uint8_t>(4)), "format tag 2"},
                      RefusedWav{"float64", MakeWav({3, 1, 64}, std::vector<uint8_t>(16)), "format tag 3, 64 bits"},
                      RefusedWav{"six_channels", MakeWav({1, 6, 16}, std::vector<uint8_t>(12)), "6 channels"},
                      RefusedWav{"truncated", Truncated(), "'data' chunk runs past the end"},
                      // Found by fuzzing: a rate past 2^31 became a negative int and failed an assertion.
                      RefusedWav{"rate_past_int", MakeWav({1, 1, 16, 0xb22d5622u}, std::vector<uint8_t>(4)),
                                 "sample rate 2989315618 is outside 1000..384000 Hz"},
                      RefusedWav{"rate_zero", MakeWav({1, 1, 16, 0}, std::vector<uint8_t>(4)),
                                 "sample rate 0 is outside"},
                      RefusedWav{"not_riff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE file"}),
    [](const auto& info) { return info.param.label; });

TEST(WavFiles, ARefusedFileInTheCachePlaysAsSilence) {
  auto folder = std::filesystem::temp_directory_path() / ("gc_audio_wav_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto good = MakeWav({}, Bytes<int16_t>({0, 1000, 2000}));
  auto bad = MakeWav({1, 1, 24}, std::vector<uint8_t>(6));
  // Binary mode keeps the bytes as they are on platforms that translate line ends. Each temporary
  // stream closes with its statement, so both files are complete before the cache reads them.
  std::ofstream(folder / "good.wav", std::ios::binary).write(reinterpret_cast<const char*>(good.data()), good.size());
  std::ofstream(folder / "bad.wav", std::ios::binary).write(reinterpret_cast<const char*>(bad.data()), bad.size());
  AudioClipCache cache(folder.string());
  test::LogCapture log;
  EXPECT_EQ(cache.Get("good")->samples(), 3);
  EXPECT_TRUE(cache.Get("bad")->empty());
  EXPECT_EQ(log.Count("bad.wav: unsupported sample format"), 1);
  // There is no fixture to clean up here. The checks above are EXPECTs, which do not leave the
  // function on failure, so this line is still reached.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gc
