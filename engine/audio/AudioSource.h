#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/VoiceId.h"
#include "engine/core/Component.h"

namespace gc {

class AudioServer;
class AudioSystem;

// Plays clips from its object's position. Settings are kept by the world's audio server, which
// clamps out-of-range values (and says so once per source). Disabling or destroying the source
// stops it; enabling it plays its clip when playOnAwake is set.
class AudioSource : public Behaviour {
 public:
  AudioSource();

  const ClipPtr& clip() const { return clip_; }
  void SetClip(ClipPtr clip);
  float volume() const;
  void SetVolume(float volume);
  // Music, or a sound (the default): which of the player's volume settings scales it.
  AudioGroup group() const;
  void SetGroup(AudioGroup group);
  float pitch() const;
  void SetPitch(float pitch);
  bool mute() const;
  void SetMute(bool mute);
  bool loop() const;
  void SetLoop(bool loop);
  // 0 = 2D, 1 = 3D with distance fall-off.
  float spatialBlend() const;
  void SetSpatialBlend(float blend);
  float minDistance() const;
  void SetMinDistance(float distance);
  float maxDistance() const;
  void SetMaxDistance(float distance);
  bool playOnAwake = true;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Plays `clip` once over whatever this source plays, following its position, pitch and mute.
  void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  float time() const;
  void SetTime(float seconds);

  // Every audio source of the current world, on active and inactive objects (the pause mutes them).
  static std::vector<AudioSource*> FindAll();

  VoiceId voice() const { return voice_; }
  // Moves a sounding voice to the transform; the audio system calls it each frame.
  void FollowTransform();

 protected:
  void InternalEnable() override;
  void InternalDisable() override;
  void InternalDestroy() override;

 private:
  AudioServer& server() const;
  // The voice, named after the object once it has one (for log lines).
  VoiceId Voice();
  bool CanStart(const char* what);
  void MoveToTransform();

  AudioSystem* system_;  // the world's; it outlives every component of the world
  VoiceId voice_;
  ClipPtr clip_;
  bool labelled_ = false;
};

}  // namespace gc
