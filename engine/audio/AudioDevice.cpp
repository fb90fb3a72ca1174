/*
 * Opens an OpenAL device and context for the wanted output and, for loopback, pulls mixed audio
 * out on demand. The constructor sets the output only after opening succeeds, so a failure leaves
 * it at None and both Update and Render do nothing. Update and Render share one scratch buffer and
 * make this device's context current before mixing.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace gc {
namespace {

constexpr int kRenderChunk = 1024;
// A long hitch is not caught up: the mixer never renders more than this in one frame.
constexpr double kMaxFramesPerUpdate = AudioDevice::kLoopbackRate * 0.25;

}  // namespace

AudioDevice::AudioDevice(AudioOutput wanted) {
  bool opened = wanted == AudioOutput::Speakers   ? OpenSpeakers()
                : wanted == AudioOutput::Loopback ? OpenLoopback()
                                                  : true;
  // A device opened before a later step failed stays in device_; the destructor closes it even
  // without a context.
  if (!opened) {
    Debug::LogWarning(wanted == AudioOutput::Speakers
                          ? "Audio: no sound device could be opened; the game runs silent"
                          : "Audio: OpenAL Soft's loopback device is unavailable; running silent");
    return;
  }
  output_ = isOpen() ? wanted : AudioOutput::None;
  if (isOpen()) {
    supportsFloat_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  }
}

AudioDevice::~AudioDevice() {
  if (context_) {
    // A context must not be current when it is destroyed, so it is released first.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

bool AudioDevice::OpenSpeakers() {
  device_ = alcOpenDevice(nullptr);
  return device_ && CreateContext(nullptr);
}

bool AudioDevice::OpenLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  device_ = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device_) return false;
  if (!alcIsRenderFormatSupportedSOFT(device_, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return false;
  // Name and value pairs, ended by a 0. The format matches the stereo float layout of scratch_.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  scratch_.resize(static_cast<size_t>(kRenderChunk) * kLoopbackChannels);
  return CreateContext(attributes);
}

bool AudioDevice::CreateContext(const int* attributes) {
  context_ = alcCreateContext(device_, attributes);
  if (!context_) return false;
  MakeCurrent();
  return true;
}

void AudioDevice::MakeCurrent() const {
  if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void AudioDevice::Update(float dt) {
  // Written as a negated test so that a NaN dt is turned away along with zero and negative ones.
  if (output_ != AudioOutput::Loopback || !(dt > 0.0f)) return;
  // The part of a frame left over is carried to the next call, so short updates do not drift. A dt
  // of 0.0167 gives 801.6 frames: 801 are mixed and 0.6 waits. A dt of 1 is cut from 48000 to
  // 12000.
  pendingFrames_ = std::min(pendingFrames_ + static_cast<double>(dt) * kLoopbackRate, kMaxFramesPerUpdate);
  int frames = static_cast<int>(pendingFrames_);
  pendingFrames_ -= frames;
  MakeCurrent();
  // Each chunk overwrites the one before; 2500 frames are mixed as 1024, 1024 and 452.
  for (int done = 0; done < frames; done += kRenderChunk)
    alcRenderSamplesSOFT(device_, scratch_.data(), std::min(kRenderChunk, frames - done));
}

std::span<const float> AudioDevice::Render(int frames) {
  if (output_ != AudioOutput::Loopback) return {};
  // The buffer only grows, so it keeps room for Update's chunks. The returned span points into it
  // and holds good until the next Update or Render.
  scratch_.resize(std::max<size_t>(scratch_.size(), static_cast<size_t>(frames) * kLoopbackChannels));
  MakeCurrent();
  alcRenderSamplesSOFT(device_, scratch_.data(), frames);
  return std::span<const float>(scratch_.data(), static_cast<size_t>(frames) * kLoopbackChannels);
}

}  // namespace gc
