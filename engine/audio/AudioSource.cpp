/*
 * Gives a GameObject a voice on its world's audio server and passes settings and playback calls to
 * it. The voice is created in the constructor and destroyed with the component, so settings
 * survive being disabled. Setters go through Voice(), which also names the voice, while getters
 * read by voice_ directly. Position is pushed from the transform just before a sound starts and
 * again in FollowTransform while it lasts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace gc {

GC_REFLECT(AudioSource, Behaviour) {
  type.Property<ClipPtr>("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Property<float>("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Property<AudioGroup>("group", &AudioSource::group, &AudioSource::SetGroup)
      .Property<float>("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
      .Property<bool>("mute", &AudioSource::mute, &AudioSource::SetMute)
      .Property<bool>("loop", &AudioSource::loop, &AudioSource::SetLoop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Property<float>("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend)
      .Property<float>("minDistance", &AudioSource::minDistance, &AudioSource::SetMinDistance)
      .Property<float>("maxDistance", &AudioSource::maxDistance, &AudioSource::SetMaxDistance)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

// system_ has to be set before the body runs, because server() reads it.
AudioSource::AudioSource() : system_(&AudioSystem::Of(World::current())) { voice_ = server().CreateVoice(); }

AudioServer& AudioSource::server() const { return system_->server(); }

// The object is not necessarily known at construction, so the label is set on the first call that
// finds one. It is set once, so a later change of path does not show in the log.
VoiceId AudioSource::Voice() {
  if (!labelled_ && gameObject()) {
    server().SetLabel(voice_, gameObject()->path());
    labelled_ = true;
  }
  return voice_;
}

// Keeps its own copy for clip() and playOnAwake; the server stops the voice if the clip differs.
void AudioSource::SetClip(ClipPtr clip) {
  clip_ = clip;
  server().SetClip(Voice(), std::move(clip));
}

float AudioSource::volume() const { return server().volume(voice_); }
void AudioSource::SetVolume(float volume) { server().SetVolume(Voice(), volume); }
AudioGroup AudioSource::group() const { return server().group(voice_); }
void AudioSource::SetGroup(AudioGroup group) { server().SetGroup(Voice(), group); }
float AudioSource::pitch() const { return server().pitch(voice_); }
void AudioSource::SetPitch(float pitch) { server().SetPitch(Voice(), pitch); }
bool AudioSource::mute() const { return server().mute(voice_); }
void AudioSource::SetMute(bool mute) { server().SetMute(Voice(), mute); }
bool AudioSource::loop() const { return server().loop(voice_); }
void AudioSource::SetLoop(bool loop) { server().SetLoop(Voice(), loop); }
float AudioSource::spatialBlend() const { return server().spatialBlend(voice_); }
void AudioSource::SetSpatialBlend(float blend) { server().SetSpatialBlend(Voice(), blend); }
float AudioSource::minDistance() const { return server().minDistance(voice_); }
// The server sets both distances together, so the other one is passed back in. With max at 500,
// setting min to 600 raises max to 600, and lowering min later does not bring it back.
void AudioSource::SetMinDistance(float distance) { server().SetDistances(Voice(), distance, maxDistance()); }
float AudioSource::maxDistance() const { return server().maxDistance(voice_); }
void AudioSource::SetMaxDistance(float distance) { server().SetDistances(Voice(), minDistance(), distance); }

bool AudioSource::CanStart(const char* what) {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source (" +
                    (gameObject() ? gameObject()->path() : std::string("?")) + ")");
  return false;
}

void AudioSource::Play() {
  if (!CanStart("play")) return;
  // Silent voices are not moved by FollowTransform, so without this the sound could start at an
  // old position.
  MoveToTransform();
  server().Play(Voice());
}

void AudioSource::Pause() { server().Pause(voice_); }
void AudioSource::UnPause() { server().UnPause(voice_); }
void AudioSource::Stop() { server().Stop(voice_); }

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
  if (!CanStart("play a one-shot on")) return;
  MoveToTransform();
  server().PlayOneShot(Voice(), std::move(clip), volumeScale);
}

bool AudioSource::isPlaying() const { return server().isPlaying(voice_); }
float AudioSource::time() const { return server().time(voice_); }
void AudioSource::SetTime(float seconds) { server().SetTime(Voice(), seconds); }

void AudioSource::FollowTransform() {
  // Paused voices are followed too, so they resume in the right place. isPlaying also covers
  // one-shots, which move with the voice.
  if (server().isPlaying(voice_) || server().isPaused(voice_)) MoveToTransform();
}

void AudioSource::MoveToTransform() {
  if (server().spatialBlend(voice_) > 0.0f) server().SetPosition(voice_, transform()->position());
}

std::vector<AudioSource*> AudioSource::FindAll() { return World::current().FindObjectsOfType<AudioSource>(true); }

void AudioSource::InternalEnable() {
  system_->AddSource(this);
  // The source is registered first, so the system already knows it when playback starts.
  if (playOnAwake && clip_) Play();
}

// Stopping also cuts the one-shots and resets the time, so enabling again starts the clip from the
// beginning rather than resuming it.
void AudioSource::InternalDisable() {
  server().Stop(voice_);
  system_->RemoveSource(this);
}

// voice_ is stale from here on: the server ignores calls with it and getters return defaults, such
// as volume 0 and pitch 1.
void AudioSource::InternalDestroy() { server().DestroyVoice(voice_); }

}  // namespace gc
