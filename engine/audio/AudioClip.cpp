/*
 * Builds clips from interleaved samples and reads them back as floats. The format picks which of
 * the two sample vectors is filled; the other stays empty, and the frame count is derived from the
 * filled one.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <cmath>

namespace gc {

AudioClip::AudioClip(std::string name, int channels, int frequency, SampleFormat format)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), format_(format) {
  assert(channels == 1 || channels == 2);
  assert(frequency > 0);
}

ClipPtr AudioClip::FromInt16(std::string name, int channels, int frequency, std::vector<int16_t> interleaved) {
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, SampleFormat::Int16);
  assert(interleaved.size() % channels == 0);
  // Eight stereo values make 4 frames.
  clip->frames_ = static_cast<int>(interleaved.size() / channels);
  clip->pcm16_ = std::move(interleaved);
  return clip;
}

ClipPtr AudioClip::FromFloat(std::string name, int channels, int frequency, std::vector<float> interleaved) {
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, SampleFormat::Float32);
  assert(interleaved.size() % channels == 0);
  clip->frames_ = static_cast<int>(interleaved.size() / channels);
  clip->pcmFloat_ = std::move(interleaved);
  return clip;
}

ClipPtr AudioClip::Silent(std::string name) { return FromInt16(std::move(name), 1, 44100, {}); }

float AudioClip::SampleAt(int frame, int channel) const {
  // Frame 3, channel 1 of a stereo clip is index 3 * 2 + 1 = 7. Neither argument is range checked.
  size_t i = static_cast<size_t>(frame) * channels_ + channel;
  return format_ == SampleFormat::Int16 ? pcm16_[i] / 32768.0f : pcmFloat_[i];
}

float AudioClip::Peak() const {
  float peak = 0.0f;
  // Only one of the two loops has samples to visit, so no format test is needed; an empty clip
  // gives 0.
  for (int16_t s : pcm16_) peak = std::fmax(peak, std::fabs(s / 32768.0f));
  for (float s : pcmFloat_) peak = std::fmax(peak, std::fabs(s));
  return peak;
}

}  // namespace gc
