#pragma once
#include <span>
#include <vector>

// OpenAL Soft's handle types (ALCdevice, ALCcontext), declared here so game code never sees OpenAL headers.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace gc {

enum class AudioOutput {
  None,      // no OpenAL at all: sources keep their play state, nothing is mixed
  Loopback,  // OpenAL Soft mixes into our own buffer, on demand, each frame (headless runs, tests)
  Speakers,  // the system's default output device (window runs)
};

// The OpenAL device and context. A window run asks for Speakers and runs silent (AudioOutput::None,
// one log line) when the machine has no sound device.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 48000;
  static constexpr int kLoopbackChannels = 2;

  explicit AudioDevice(AudioOutput wanted);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // What is really open; None when the wanted output could not be opened.
  AudioOutput output() const { return output_; }
  bool isOpen() const { return context_ != nullptr; }
  bool supportsFloat() const { return supportsFloat_; }

  // Makes this device's context the current one (several worlds may each hold a device).
  void MakeCurrent() const;

  // Loopback only: mixes `dt` seconds of audio into the scratch buffer, which is then dropped.
  void Update(float dt);
  // Loopback only: mixes `frames` frames and returns them, interleaved stereo float.
  std::span<const float> Render(int frames);

 private:
  bool OpenSpeakers();
  bool OpenLoopback();
  bool CreateContext(const int* attributes);

  AudioOutput output_ = AudioOutput::None;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool supportsFloat_ = false;
  double pendingFrames_ = 0.0;
  std::vector<float> scratch_;
};

}  // namespace gc
