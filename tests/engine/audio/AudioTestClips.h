#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace gc::test {

// A mono sine clip for play-state and mixing checks.
inline ClipPtr SineClip(const std::string& name, float seconds, float frequency = 440.0f, int rate = 48000) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(6.2831853f * frequency * i / rate);
  return AudioClip::FromFloat(name, 1, rate, std::move(samples));
}

}  // namespace gc::test
