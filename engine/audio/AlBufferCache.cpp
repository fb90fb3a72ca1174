/*
 * Hands out OpenAL buffer names for clips, converting float samples to 16 bit when the device
 * lacks float support. Get looks a clip up by address and calls Upload only on a miss; the stored
 * ClipPtr keeps that address from being reused by another clip.
 */
#include "engine/audio/AlBufferCache.h"

#include <cmath>
#include <vector>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace gc {

AlBufferCache::~AlBufferCache() {
  for (auto& [key, entry] : buffers_)
    if (entry.second) alDeleteBuffers(1, &entry.second);
}

unsigned AlBufferCache::Get(const ClipPtr& clip) {
  if (!clip || clip->empty()) return 0;
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.second;
  unsigned buffer = Upload(*clip);
  // A failed upload is stored as 0 as well, so it is neither retried nor logged again on the next
  // Get.
  buffers_.emplace(clip.get(), std::make_pair(clip, buffer));
  return buffer;
}

unsigned AlBufferCache::Upload(const AudioClip& clip) const {
  ALuint buffer = 0;
  // Clears any earlier error, which OpenAL keeps until it is read and which would otherwise be
  // blamed on alGenBuffers.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    Debug::LogError("Audio: OpenAL could not make a buffer for clip '" + clip.name() + "'; it plays as silence");
    return 0;
  }
  bool stereo = clip.channels() == 2;
  if (clip.format() == SampleFormat::Float32 && supportsFloat_) {
    auto data = clip.pcmFloat();
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, data.data(),
                 static_cast<ALsizei>(data.size_bytes()), clip.frequency());
  } else if (clip.format() == SampleFormat::Float32) {
    std::vector<int16_t> pcm;
    // Clamping comes before scaling, so a sample of 1.5 becomes 32767 instead of overflowing
    // int16_t.
    for (float s : clip.pcmFloat())
      pcm.push_back(static_cast<int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f)));
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.frequency());
  } else {
    auto data = clip.pcm16();
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size_bytes()), clip.frequency());
  }
  if (alGetError() != AL_NO_ERROR) {
    Debug::LogError("Audio: OpenAL refused the samples of clip '" + clip.name() + "'; it plays as silence");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

}  // namespace gc
