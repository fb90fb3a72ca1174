/*
 * Decodes a RIFF/WAVE file held in memory into an AudioClip. Run walks the chunks in file order,
 * checks the format when it meets 'fmt ', and decodes the first 'data' chunk after it; other
 * chunks are skipped. Sizes are tested against the buffer before a chunk's body is read, and a
 * problem throws AudioContentError with the source name in front. Load only reads the file and
 * passes its bytes to Parse.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/audio/AudioContentError.h"

namespace gc {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Sample rates a clip may have: below 1 kHz is no sound file, and OpenAL takes nothing near 2^31.
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 384000;

struct WavFormat {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
};

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// WAV numbers are little-endian. The top byte is made unsigned first, because shifting a value of
// 128 or more by 24 does not fit in a signed int.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, const std::string& source) : bytes_(bytes), source_(source) {}

  [[noreturn]] void Fail(const std::string& what) const { throw AudioContentError(source_ + ": " + what); }

  ClipPtr Run(const std::string& clipName) {
    if (bytes_.size() < 12 || std::memcmp(bytes_.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes_.data() + 8, "WAVE", 4) != 0)
      Fail("not a RIFF/WAVE file");
    std::optional<WavFormat> format;
    size_t at = 12;
    // A whole 8-byte chunk header must fit; fewer bytes left at the end are ignored.
    while (at + 8 <= bytes_.size()) {
      const uint8_t* header = bytes_.data() + at;
      uint32_t size = Read32(header + 4);
      size_t body = at + 8;
      if (std::memcmp(header, "fmt ", 4) == 0) {
        // ReadFormat reads the first 16 bytes unconditionally, so a shorter chunk must be stopped
        // here.
        if (size < 16 || body + size > bytes_.size()) Fail("'fmt ' chunk is truncated");
        format = ReadFormat(bytes_.data() + body, size);
      } else if (std::memcmp(header, "data", 4) == 0) {
        if (!format) Fail("'data' chunk comes before the 'fmt ' chunk");
        if (body + size > bytes_.size()) Fail("'data' chunk runs past the end of the file");
        return Decode(*format, bytes_.subspan(body, size), clipName);
      }
      // A body at 20 with 5 bytes ends at 25, and the next header is at 26.
      at = body + size + (size & 1);  // chunks are padded to an even size
    }
    Fail(format ? "no 'data' chunk" : "no 'fmt ' chunk");
  }

 private:
  WavFormat ReadFormat(const uint8_t* p, uint32_t size) const {
    // The byte rate and block size at offsets 8 to 13 are not read; Decode works out the frame
    // size from channels and bits.
    WavFormat f{Read16(p), Read16(p + 2), Read32(p + 4), Read16(p + 14)};
    if (f.tag == kFormatExtensible) {
      // The real format is the first two bytes of the sub-format GUID.
      if (size < 40) Fail("extensible 'fmt ' chunk is truncated");
      f.tag = Read16(p + 24);
    }
    if (f.channels != 1 && f.channels != 2)
      Fail(std::to_string(f.channels) + " channels (only mono and stereo are supported)");
    if (f.rate < kMinRate || f.rate > kMaxRate)
      Fail("sample rate " + std::to_string(f.rate) + " is outside " + std::to_string(kMinRate) + ".." +
           std::to_string(kMaxRate) + " Hz");
    // Besides choosing what Decode can convert, this leaves only 8, 16 or 32 bits, so the frame
    // size it divides by is never zero.
    bool supported = (f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16)) || (f.tag == kFormatFloat && f.bits == 32);
    if (!supported)
      Fail("unsupported sample format (format tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
           " bits); use 8-bit or 16-bit PCM or 32-bit float");
    return f;
  }

  ClipPtr Decode(const WavFormat& f, std::span<const uint8_t> data, const std::string& clipName) const {
    size_t frameBytes = static_cast<size_t>(f.channels) * (f.bits / 8);
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo hold two whole 4-byte frames,
    // so 4 samples.
    size_t count = (data.size() / frameBytes) * f.channels;
    int rate = static_cast<int>(f.rate);
    if (f.tag == kFormatFloat) {
      std::vector<float> samples(count);
      if (count > 0)
        std::memcpy(samples.data(), data.data(), count * sizeof(float));  // an empty vector's data() is null
      return AudioClip::FromFloat(clipName, f.channels, rate, std::move(samples));
    }
    std::vector<int16_t> samples(count);
    // 8-bit WAV samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512. 16-bit samples are already signed and keep their bits.
    for (size_t i = 0; i < count; ++i)
      samples[i] =
          f.bits == 8 ? static_cast<int16_t>((data[i] - 128) << 8) : static_cast<int16_t>(Read16(&data[i * 2]));
    return AudioClip::FromInt16(clipName, f.channels, rate, std::move(samples));
  }

  // Both members borrow from the caller, so a Parser must not outlive the bytes or the source
  // name.
  std::span<const uint8_t> bytes_;
  const std::string& source_;
};

}  // namespace

ClipPtr WavReader::Parse(std::span<const uint8_t> bytes, const std::string& source, const std::string& clipName) {
  return Parser(bytes, source).Run(clipName);
}

ClipPtr WavReader::Load(const std::string& path, const std::string& clipName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AudioContentError(path + ": cannot open the file");
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(bytes, path, clipName);
}

}  // namespace gc
