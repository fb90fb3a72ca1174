#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gc {

enum class SampleFormat { Int16, Float32 };

class AudioClip;
// Clips are shared by every source that plays them; nothing changes a clip once made.
using ClipPtr = std::shared_ptr<AudioClip>;

// A sound in memory: interleaved mono or stereo PCM at its own sample rate.
class AudioClip {
 public:
  static ClipPtr FromInt16(std::string name, int channels, int frequency, std::vector<int16_t> interleaved);
  static ClipPtr FromFloat(std::string name, int channels, int frequency, std::vector<float> interleaved);
  // What a clip that failed to load becomes: no samples, so it plays as silence and ends at once.
  static ClipPtr Silent(std::string name);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one value per channel each).
  int samples() const { return frames_; }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
  SampleFormat format() const { return format_; }
  bool empty() const { return frames_ == 0; }

  std::span<const int16_t> pcm16() const { return pcm16_; }
  std::span<const float> pcmFloat() const { return pcmFloat_; }
  // The sample of one channel of one frame in [-1, 1].
  float SampleAt(int frame, int channel) const;
  // Largest absolute sample in [-1, 1].
  float Peak() const;

  AudioClip(std::string name, int channels, int frequency, SampleFormat format);

 private:
  std::string name_;
  int channels_;
  int frequency_;
  SampleFormat format_;
  int frames_ = 0;
  std::vector<int16_t> pcm16_;
  std::vector<float> pcmFloat_;
};

using ClipPtr = std::shared_ptr<AudioClip>;

}  // namespace gc
