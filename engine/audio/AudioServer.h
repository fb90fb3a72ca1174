#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/VoiceId.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

struct AudioVoice;
class AlBufferCache;

// The audio server: voices that play clips, a listener and a master volume, with no GameObjects.
// Play state and playback position are tracked here from the frame time, whatever the device, so
// a run with no sound device (or a test) still knows what is playing.
// Out-of-range settings are clamped and reported once per voice, never handed to OpenAL.
class AudioServer {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 10.0f;  // OpenAL Soft's own ceiling on newer versions
  static constexpr int kMaxOneShots = 64;    // beyond this the oldest one-shot is cut

  explicit AudioServer(AudioOutput output);
  ~AudioServer();
  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  AudioDevice& device() { return *device_; }
  AudioOutput output() const { return device_->output(); }

  VoiceId CreateVoice(std::string label = {});
  // Stops the voice and its one-shots; the handle goes stale.
  void DestroyVoice(VoiceId id);
  bool IsAlive(VoiceId id) const;

  // Changing the clip stops the voice.
  void SetClip(VoiceId id, ClipPtr clip);
  ClipPtr clip(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);  // [0, 1]
  float volume(VoiceId id) const;
  // The group whose volume scales the voice (and its one-shots); every voice starts in Sound.
  void SetGroup(VoiceId id, AudioGroup group);
  AudioGroup group(VoiceId id) const;
  // The gain the voice sounds at: its volume (times a one-shot's scale) times its group's
  // volume, 0 when muted; the master volume applies over it.
  float gain(VoiceId id) const;
  void SetPitch(VoiceId id, float pitch);  // [kMinPitch, kMaxPitch]
  float pitch(VoiceId id) const;
  void SetMute(VoiceId id, bool mute);
  bool mute(VoiceId id) const;
  void SetLoop(VoiceId id, bool loop);
  bool loop(VoiceId id) const;
  // 0 = 2D (no position, no fall-off), 1 = fully 3D.
  void SetSpatialBlend(VoiceId id, float blend);
  float spatialBlend(VoiceId id) const;
  // Full volume inside minDistance, falling off as minDistance / distance out to maxDistance.
  void SetDistances(VoiceId id, float minDistance, float maxDistance);
  float minDistance(VoiceId id) const;
  float maxDistance(VoiceId id) const;
  void SetPosition(VoiceId id, Vector3 position);
  Vector3 position(VoiceId id) const;
  // The name used in log lines (the owning object's name).
  void SetLabel(VoiceId id, std::string label);

  // Starts the clip from the beginning (or from a time set while stopped).
  void Play(VoiceId id);
  void Pause(VoiceId id);
  void UnPause(VoiceId id);
  void Stop(VoiceId id);
  // Plays `clip` once on a pooled voice that follows this voice's settings, over whatever it plays.
  void PlayOneShot(VoiceId id, ClipPtr clip, float volumeScale = 1.0f);
  // Plays `clip` once, fully 3D, at a point.
  void PlayClipAtPoint(ClipPtr clip, Vector3 position, float volume = 1.0f);
  // True while its clip plays (a non-looping clip ends by itself) or any of its one-shots does.
  bool isPlaying(VoiceId id) const;
  bool isPaused(VoiceId id) const;
  // Seconds into the clip.
  float time(VoiceId id) const;
  void SetTime(VoiceId id, float seconds);

  void SetListener(Vector3 position, Quaternion rotation);
  Vector3 listenerPosition() const { return listenerPosition_; }
  // The master volume in [0, 1] and master mute, over every voice.
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  void SetMasterMute(bool mute);
  bool masterMute() const { return masterMute_; }
  // The volume in [0, 1] of one group of voices: the player's music and sound settings.
  void SetGroupVolume(AudioGroup group, float volume);
  float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<int>(group)]; }

  // Advances play state by `dt` seconds of real time; the loopback device mixes the same stretch.
  void Update(float dt);

  int voiceCount() const;
  int oneShotCount() const { return oneShots_; }

 private:
  AudioVoice* Find(VoiceId id);
  const AudioVoice* Find(VoiceId id) const;
  VoiceId IdOf(const AudioVoice& v) const;
  AudioVoice& Allocate(std::string label);
  void Release(AudioVoice& v);
  void StartOneShot(AudioVoice& shot);
  void StealOldestOneShot();
  void Advance(AudioVoice& v, double dt);
  void StopVoice(AudioVoice& v);
  // Moves the voice and its one-shots from state `from` to `to` (AudioVoice::State values).
  void Switch(VoiceId id, int from, int to, bool resume);
  template <typename Fn>
  void ForVoiceAndShots(AudioVoice& v, Fn fn);

  float Sanitize(AudioVoice& v, uint8_t setting, const char* what, float value, float lo, float hi, float nanValue);
  float Gain(const AudioVoice& v) const;
  void ApplyGain(const AudioVoice& v);
  void ApplyPitch(const AudioVoice& v);
  void ApplySpatial(const AudioVoice& v);
  void ApplyPosition(const AudioVoice& v);
  void ApplyListenerGain();
  void StartSource(AudioVoice& v);
  // Only started voices hold an OpenAL source, so a city full of idle sources costs none.
  unsigned AcquireSource();
  // `cut` stops the sound now; otherwise OpenAL plays out what is left.
  void ReleaseSource(AudioVoice& v, bool cut);

  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<AlBufferCache> buffers_;
  std::vector<AudioVoice> voices_;
  std::vector<uint32_t> freeSlots_;
  std::vector<unsigned> freeSources_;
  uint64_t serial_ = 0;
  int oneShots_ = 0;
  bool sourcesExhausted_ = false;

  Vector3 listenerPosition_;
  float masterVolume_ = 1.0f;
  bool masterMute_ = false;
  float groupVolumes_[kAudioGroupCount] = {1.0f, 1.0f};
};

}  // namespace gc
