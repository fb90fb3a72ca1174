// 32 moving, looping 3D sources mixed by OpenAL Soft's loopback device at 48 kHz stereo, through our
// audio server and through bare OpenAL calls, as CPU time over the audio's real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "benchmarks/support/Figure.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioServer.h"

namespace {

constexpr int kSources = 32;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRun = 60;  // one second of audio per measurement
// Taken from our own device so that the bare scene renders the same number of samples per second.
constexpr int kRate = gc::AudioDevice::kLoopbackRate;

// Counts the CPU time of all threads in the process, so mixing done on another thread is included
// and time spent waiting is not.
double CpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Sorts its own copy. An empty list gives 0, and 20 samples give index 10, the upper of the two
// middle ones.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Cars circling the listener at different radii and speeds.
gc::Vector3 PositionOf(int source, int frame) {
  // The added source number gives each car its own starting angle in radians. Speeds run from 0.3
  // rad/s for source 0 to 1.85 for source 31, and radii from 5 to 98, inside the 200 maximum
  // distance both scenes set.
  float angle = frame * kFrame * (0.3f + 0.05f * source) + source;
  float radius = 5.0f + 3.0f * source;
  return {radius * std::cos(angle), 0.5f, radius * std::sin(angle)};
}

// The static cache lets both scenes play the same clip. They ask for it in their constructors, so
// loading is not measured.
gc::ClipPtr EngineClip() {
  static gc::AudioClipCache cache;
  return cache.Get("car_engine_loop");
}

// The 32 cars through our audio server.
class OurScene {
 public:
  OurScene() : server_(gc::AudioOutput::Loopback) {
    for (int i = 0; i < kSources; ++i) {
      gc::VoiceId v = server_.CreateVoice("car");
      server_.SetClip(v, EngineClip());
      server_.SetLoop(v, true);
      server_.SetSpatialBlend(v, 1.0f);
      server_.SetDistances(v, 2.0f, 200.0f);
      // Pitches from 0.8 to 1.42, so the mixer has to resample the voices. BareScene must use the
      // same formula.
      server_.SetPitch(v, 0.8f + 0.02f * i);
      server_.Play(v);
      voices_.push_back(v);
    }
  }
  // The server may end up with another output than the one asked for, and then the comparison
  // would be meaningless.
  bool ok() const { return server_.output() == gc::AudioOutput::Loopback; }
  void Frame(int frame) {
    // Positions and listener are set before Update, so the frame is processed with the current
    // places. The listener turns half a degree per frame, 30 degrees a second.
    for (int i = 0; i < kSources; ++i) server_.SetPosition(voices_[i], PositionOf(i, frame));
    server_.SetListener({0, 1.5f, 0}, gc::Quaternion::Euler(0, frame * 0.5f, 0));
    server_.Update(kFrame);
  }

 private:
  gc::AudioServer server_;
  std::vector<gc::VoiceId> voices_;
};

// The same 32 cars with bare OpenAL Soft calls.
class BareScene {
 public:
  // A failure to open the device or create the context leaves context_ null and ends the setup,
  // which ok() then reports.
  BareScene() {
    device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    // Pairs of key and value ended by a 0. HRTF is switched off explicitly because its filtering
    // would change the mixing cost.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    context_ = device_ ? alcCreateContext(device_, attributes) : nullptr;
    if (!context_) return;
    alcMakeContextCurrent(context_);
    // With the default rolloff of 1 and a reference distance of 2, a car at distance 5 plays at a
    // gain of 2 / (2 + 3) = 0.4.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    gc::ClipPtr clip = EngineClip();
    alGenBuffers(1, &buffer_);
    // Uploaded as mono, the layout that OpenAL places in 3D.
    alBufferData(buffer_, AL_FORMAT_MONO16, clip->pcm16().data(), static_cast<ALsizei>(clip->pcm16().size_bytes()),
                 clip->frequency());
    alGenSources(kSources, sources_);
    for (int i = 0; i < kSources; ++i) {
      alSourcei(sources_[i], AL_BUFFER, static_cast<ALint>(buffer_));
      alSourcei(sources_[i], AL_LOOPING, AL_TRUE);
      alSourcef(sources_[i], AL_REFERENCE_DISTANCE, 2.0f);
      alSourcef(sources_[i], AL_MAX_DISTANCE, 200.0f);
      alSourcef(sources_[i], AL_PITCH, 0.8f + 0.02f * i);
      alSourcePlay(sources_[i]);
    }
    // Holds one second of stereo floats, while a frame renders about a sixtieth of that, so the
    // buffer is never resized during timing.
    scratch_.resize(static_cast<size_t>(kRate) * 2);
  }
  // Sources go before the buffer, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is released before it is destroyed, and the device is closed last.
  ~BareScene() {
    if (!context_) {
      if (device_) alcCloseDevice(device_);
      return;
    }
    alcMakeContextCurrent(context_);
    alDeleteSources(kSources, sources_);
    alDeleteBuffers(1, &buffer_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }
  bool ok() const { return context_ != nullptr; }
  void Frame(int frame) {
    // OpenAL calls act on the current context, and the two scenes take turns in one process, so
    // another context may be current here.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    for (int i = 0; i < kSources; ++i) {
      gc::Vector3 p = PositionOf(i, frame);
      // OpenAL looks along -z where the engine looks along +z, so z is negated here and in the
      // orientation below.
      alSource3f(sources_[i], AL_POSITION, p.x, p.y, -p.z);
    }
    float yaw = frame * 0.5f * 3.14159265f / 180.0f;
    // The forward vector followed by the up vector. A yaw of 0 gives (0, 0, -1) and 90 degrees
    // gives (1, 0, 0).
    float orientation[6] = {std::sin(yaw), 0, -std::cos(yaw), 0, 1, 0};
    alListener3f(AL_POSITION, 0, 1.5f, 0);
    alListenerfv(AL_ORIENTATION, orientation);
    // Carries the fraction of a sample over to the next frame. At 48000 Hz a frame is 800 samples;
    // a rate of 22050 would give 367.5, rendered as 367 and 368 in turn.
    pending_ += kFrame * kRate;
    int frames = static_cast<int>(pending_);
    pending_ -= frames;
    alcRenderSamplesSOFT(device_, scratch_.data(), frames);
  }

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint buffer_ = 0;
  ALuint sources_[kSources] = {};
  std::vector<float> scratch_;
  double pending_ = 0.0;
};

// CPU time of `frames` frames as a percentage of the audio's real time.
template <typename Scene>
double CpuPercent(Scene& scene, int& frame, int frames) {
  // The frame counter is a reference, so the cars carry on from where the last run left them. As
  // an example, 0.02 s of CPU for 60 frames is 2 percent.
  double start = CpuSeconds();
  for (int f = 0; f < frames; ++f) scene.Frame(frame++);
  return (CpuSeconds() - start) / (frames * kFrame) * 100.0;
}

// Hands the medians to main. Both stay 0 when the benchmark is skipped or filtered out.
struct Figures {
  double oursPct = 0.0;
  double barePct = 0.0;
};
Figures figures;

// Both scenes in turn, a second of audio at a time, so a busy machine weighs on both alike.
void BM_Sources32_OursAndBare(benchmark::State& state) {
  OurScene ours;
  BareScene bare;
  if (!ours.ok() || !bare.ok()) {
    state.SkipWithError("OpenAL Soft's loopback device is unavailable");
    return;
  }
  std::vector<double> oursPct, barePct;
  // Separate counters that advance equally, so both scenes render the same second of motion in
  // each iteration.
  int oursFrame = 0, bareFrame = 0;
  for (auto _ : state) {
    oursPct.push_back(CpuPercent(ours, oursFrame, kFramesPerRun));
    barePct.push_back(CpuPercent(bare, bareFrame, kFramesPerRun));
  }
  figures = {Median(oursPct), Median(barePct)};
  state.counters["ours_cpu_pct"] = figures.oursPct;
  state.counters["bare_cpu_pct"] = figures.barePct;
}
// The library's own time covers both scenes together; the separate costs are in the counters.
BENCHMARK(BM_Sources32_OursAndBare)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gc::RegisterAudioTypes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  using gc::bench::PrintFigure;
  using gc::bench::Target;
  PrintFigure("audio.sources_32_cpu_pct", figures.oursPct, "%", Target::AtMost, 2.0);
  PrintFigure("audio.sources_32_bare_openal_cpu_pct", figures.barePct, "%", Target::AtMost, 2.0);
  // The guard avoids dividing by zero when nothing was measured.
  PrintFigure("audio.sources_32_ratio_to_bare", figures.barePct > 0 ? figures.oursPct / figures.barePct : 0.0, "x",
              Target::AtMost, 1.1);
  return 0;
}
