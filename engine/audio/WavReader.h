#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace gc {

// Reads RIFF/WAVE files: mono or stereo, 8-bit or 16-bit integer PCM or 32-bit float.
// Anything else throws AudioContentError naming the file and the format found.
class WavReader {
 public:
  static ClipPtr Load(const std::string& path, const std::string& clipName);
  // `source` names the bytes in error messages.
  static ClipPtr Parse(std::span<const uint8_t> bytes, const std::string& source, const std::string& clipName);
};

}  // namespace gc
