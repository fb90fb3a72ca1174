/*
 * Keeps a record of what is sounding and drives OpenAL from it. A call resolves its handle with
 * Find, changes the AudioVoice, then passes the change to the voice's OpenAL source if it holds
 * one, so play state is right even with no device. Slots in voices_ are reused under a new
 * generation, and sources are pooled apart from them. One-shots are voices too, mostly tied to an
 * owner by slot index. A clip that is left to run out ends only through Update, because OpenAL is
 * never asked whether it has finished.
 */
#include "engine/audio/AudioServer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <AL/al.h>

#include "engine/audio/AlBufferCache.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

namespace gc {
namespace {

// Our space is left-handed (+Z forward); OpenAL's is right-handed (-Z forward).
void ToAl(Vector3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

std::string Describe(float v) {
  if (std::isnan(v)) return "NaN";
  std::ostringstream out;
  out << v;
  return out.str();
}

// Returns a reference, so the fallback is static to outlive the call.
const std::string& LabelOf(const AudioVoice& v) {
  static const std::string unnamed = "(unnamed)";
  return !v.label.empty() ? v.label : v.clip ? v.clip->name() : unnamed;
}

}  // namespace

// The buffer cache asks the device about float support, so device_ has to be built first; its
// place before buffers_ in the class ensures that.
AudioServer::AudioServer(AudioOutput output)
    : device_(std::make_unique<AudioDevice>(output)),
      buffers_(std::make_unique<AlBufferCache>(device_->supportsFloat())) {
  voices_.reserve(64);
  ApplyListenerGain();
}

// OpenAL refuses to delete a buffer that is still attached to a source, so sources go before the
// cache. The device goes last because these calls need its context. A source is held either by a
// voice or by freeSources_, so none is deleted twice.
AudioServer::~AudioServer() {
  device_->MakeCurrent();
  for (AudioVoice& v : voices_)
    if (v.source) alDeleteSources(1, &v.source);
  for (unsigned s : freeSources_) alDeleteSources(1, &s);
  buffers_.reset();
  device_.reset();
}

// Voices

AudioVoice* AudioServer::Find(VoiceId id) {
  if (id.index >= voices_.size()) return nullptr;
  AudioVoice& v = voices_[id.index];
  // A handle made for slot 3 at generation 1 stops matching once the slot is released and becomes
  // generation 2, even if a new voice now lives there.
  return v.alive && v.generation == id.generation ? &v : nullptr;
}

const AudioVoice* AudioServer::Find(VoiceId id) const { return const_cast<AudioServer*>(this)->Find(id); }

// The index comes from the address, so `v` must be an element of voices_, not a copy.
VoiceId AudioServer::IdOf(const AudioVoice& v) const {
  return {static_cast<uint32_t>(&v - voices_.data()), v.generation};
}

bool AudioServer::IsAlive(VoiceId id) const { return Find(id) != nullptr; }

// The reference holds only until the next Allocate, since growing the vector can move every voice.
// A reused slot keeps the generation that Release gave it.
AudioVoice& AudioServer::Allocate(std::string label) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(voices_.size());
    voices_.emplace_back();
  }
  AudioVoice& v = voices_[index];
  v.alive = true;
  v.label = std::move(label);
  return v;
}

// Blanks the slot but never shrinks voices_, so the indices of other voices stay valid and Update
// can release voices while it loops over them.
void AudioServer::Release(AudioVoice& v) {
  for (uint32_t shot : v.oneShots) {
    // With its owner still set, the nested Release would erase the shot from the very list this
    // loop is walking.
    voices_[shot].owner = {};
    Release(voices_[shot]);
  }
  if (v.oneShot) {
    --oneShots_;
    if (AudioVoice* owner = Find(v.owner)) std::erase(owner->oneShots, IdOf(v).index);
  }
  ReleaseSource(v, true);
  uint32_t index = IdOf(v).index;
  // Saved before the reset below wipes it; the raised number is what makes old handles stale.
  uint32_t generation = v.generation + 1;
  v = AudioVoice{};
  v.generation = generation;
  freeSlots_.push_back(index);
}

// Without `cut` the source joins the pool while it may still be sounding. StartSource stops it
// before reuse, so a quick reuse can shorten that tail.
void AudioServer::ReleaseSource(AudioVoice& v, bool cut) {
  if (!v.source) return;
  if (cut) {
    device_->MakeCurrent();
    alSourceStop(v.source);
  }
  freeSources_.push_back(v.source);
  v.source = 0;
}

// A result of 0 means the voice runs silently: its state and time still advance, but nothing is
// heard.
unsigned AudioServer::AcquireSource() {
  if (!device_->isOpen()) return 0;
  if (!freeSources_.empty()) {
    unsigned s = freeSources_.back();
    freeSources_.pop_back();
    return s;
  }
  device_->MakeCurrent();
  // Clears any earlier error, so the check below judges alGenSources alone.
  alGetError();
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() == AL_NO_ERROR) return s;
  if (!sourcesExhausted_)
    Debug::LogWarning("Audio: OpenAL has no more sources; sounds started beyond this many are silent");
  sourcesExhausted_ = true;
  return 0;
}

VoiceId AudioServer::CreateVoice(std::string label) { return IdOf(Allocate(std::move(label))); }

void AudioServer::DestroyVoice(VoiceId id) {
  if (AudioVoice* v = Find(id)) Release(*v);
}

// `fn` must not create or release voices, as that could move voices_ or change the list being
// walked.
template <typename Fn>
void AudioServer::ForVoiceAndShots(AudioVoice& v, Fn fn) {
  fn(v);
  for (uint32_t shot : v.oneShots) fn(voices_[shot]);
}

// Counts one-shots as well: 5 slots with 2 of them free give 3.
int AudioServer::voiceCount() const { return static_cast<int>(voices_.size() - freeSlots_.size()); }

// Settings

float AudioServer::Sanitize(AudioVoice& v, uint8_t setting, const char* what, float value, float lo, float hi,
                            float nanValue) {
  // NaN is tested first because std::clamp would hand it back unchanged. A volume of 1.5 becomes
  // 1, and NaN becomes nanValue.
  float result = std::isnan(value) ? nanValue : std::clamp(value, lo, hi);
  // NaN differs from everything, so it is reported too. Each setting has its own bit in `warned`,
  // which keeps a bad value set every frame to one log line.
  if (result != value && !(v.warned & setting)) {
    v.warned |= setting;
    Debug::LogWarning("Audio source '" + LabelOf(v) + "': " + what + " " + Describe(value) + " is out of range [" +
                      Describe(lo) + ", " + Describe(hi) + "]; using " + Describe(result));
  }
  return result;
}

void AudioServer::SetClip(VoiceId id, ClipPtr clip) {
  AudioVoice* v = Find(id);
  // Setting the same clip again leaves playback alone. A new clip stops the voice itself, while
  // one-shots already sounding carry on.
  if (!v || v->clip == clip) return;
  StopVoice(*v);
  v->clip = std::move(clip);
}

ClipPtr AudioServer::clip(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->clip : nullptr;
}

void AudioServer::SetVolume(VoiceId id, float volume) {
  AudioVoice* v = Find(id);
  if (!v) return;
  float clean = Sanitize(*v, AudioVoice::kVolume, "volume", volume, 0.0f, 1.0f, 0.0f);
  // Overwrites the volume of running one-shots but leaves their oneShotScale, so each keeps its
  // own loudness relative to the voice.
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.volume = clean;
    ApplyGain(each);
  });
}

float AudioServer::volume(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->volume : 0.0f;
}

void AudioServer::SetGroup(VoiceId id, AudioGroup group) {
  AudioVoice* v = Find(id);
  if (!v || v->oneShot) return;
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.group = group;
    ApplyGain(each);
  });
}

AudioGroup AudioServer::group(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->group : AudioGroup::Sound;
}

float AudioServer::gain(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? Gain(*v) : 0.0f;
}

void AudioServer::SetPitch(VoiceId id, float pitch) {
  AudioVoice* v = Find(id);
  if (!v) return;
  float clean = Sanitize(*v, AudioVoice::kPitch, "pitch", pitch, kMinPitch, kMaxPitch, 1.0f);
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.pitch = clean;
    ApplyPitch(each);
  });
}

float AudioServer::pitch(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->pitch : 1.0f;
}

void AudioServer::SetMute(VoiceId id, bool mute) {
  AudioVoice* v = Find(id);
  if (!v) return;
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.mute = mute;
    ApplyGain(each);
  });
}

bool AudioServer::mute(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v && v->mute;
}

void AudioServer::SetLoop(VoiceId id, bool loop) {
  AudioVoice* v = Find(id);
  // A looping one-shot would never reach the release in Advance and would hold its slot until
  // stolen or stopped.
  if (!v || v->oneShot) return;
  v->loop = loop;
  if (v->source) {
    device_->MakeCurrent();
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

bool AudioServer::loop(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v && v->loop;
}

void AudioServer::SetSpatialBlend(VoiceId id, float blend) {
  AudioVoice* v = Find(id);
  if (!v) return;
  float clean = Sanitize(*v, AudioVoice::kBlend, "spatial blend", blend, 0.0f, 1.0f, 0.0f);
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.spatialBlend = clean;
    ApplySpatial(each);
  });
}

float AudioServer::spatialBlend(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->spatialBlend : 0.0f;
}

void AudioServer::SetDistances(VoiceId id, float minDistance, float maxDistance) {
  AudioVoice* v = Find(id);
  if (!v) return;
  // A reference distance of 0 would silence the voice entirely in OpenAL's model.
  float near = Sanitize(*v, AudioVoice::kDistance, "min distance", minDistance, 0.01f, 1e6f, 1.0f);
  // Using `near` as the lower bound keeps max from falling below min: 10 and 5 become 10 and 10.
  // Since `near` is at most 1e6, the clamp range is never inverted. Both distances share one
  // warning bit.
  float far = Sanitize(*v, AudioVoice::kDistance, "max distance", maxDistance, near, 1e6f, std::max(near, 500.0f));
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.minDistance = near;
    each.maxDistance = far;
    ApplySpatial(each);
  });
}

float AudioServer::minDistance(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->minDistance : 1.0f;
}

float AudioServer::maxDistance(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->maxDistance : 500.0f;
}

void AudioServer::SetPosition(VoiceId id, Vector3 position) {
  AudioVoice* v = Find(id);
  // Sources may send their position every frame, so an unmoved voice skips the OpenAL calls.
  if (!v || v->position == position) return;
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    each.position = position;
    ApplyPosition(each);
  });
}

Vector3 AudioServer::position(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v ? v->position : Vector3{};
}

void AudioServer::SetLabel(VoiceId id, std::string label) {
  if (AudioVoice* v = Find(id)) v->label = std::move(label);
}

// Playback

void AudioServer::Play(VoiceId id) {
  AudioVoice* v = Find(id);
  if (!v || !v->clip) return;
  // A time set while stopped is used for one start only; the next Play begins at 0 again. Play on
  // a voice already playing restarts it.
  v->time = v->startAt >= 0.0 ? v->startAt : 0.0;
  v->startAt = -1.0;
  v->state = AudioVoice::State::Playing;
  StartSource(*v);
}

void AudioServer::Pause(VoiceId id) {
  Switch(id, int(AudioVoice::State::Playing), int(AudioVoice::State::Paused), false);
}

void AudioServer::UnPause(VoiceId id) {
  Switch(id, int(AudioVoice::State::Paused), int(AudioVoice::State::Playing), true);
}

// Voices not in state `from` are left alone, so UnPause never starts a stopped voice. The state
// changes even without a source. The states travel as ints because the header only
// forward-declares AudioVoice.
void AudioServer::Switch(VoiceId id, int from, int to, bool resume) {
  AudioVoice* v = Find(id);
  if (!v) return;
  ForVoiceAndShots(*v, [&](AudioVoice& each) {
    if (each.state != static_cast<AudioVoice::State>(from)) return;
    each.state = static_cast<AudioVoice::State>(to);
    if (!each.source) return;
    device_->MakeCurrent();
    if (resume)
      alSourcePlay(each.source);
    else
      alSourcePause(each.source);
  });
}

// Also ends the voice's one-shots. Release removes each from the owner's list, which is what lets
// the loop finish.
void AudioServer::Stop(VoiceId id) {
  AudioVoice* v = Find(id);
  if (!v) return;
  StopVoice(*v);
  while (!v->oneShots.empty()) Release(voices_[v->oneShots.back()]);
}

// Drops a pending start time too, so SetTime has to come after SetClip to have an effect.
void AudioServer::StopVoice(AudioVoice& v) {
  v.state = AudioVoice::State::Stopped;
  v.time = 0.0;
  v.startAt = -1.0;
  ReleaseSource(v, true);
}

void AudioServer::PlayOneShot(VoiceId id, ClipPtr clip, float volumeScale) {
  AudioVoice* owner = Find(id);
  if (!owner || !clip) return;
  float scale = Sanitize(*owner, AudioVoice::kVolume, "one-shot volume", volumeScale, 0.0f, 1.0f, 0.0f);
  // Runs before the new shot is counted: at 64 the oldest goes, leaving 63, and the new one makes
  // 64 again.
  if (oneShots_ >= kMaxOneShots) StealOldestOneShot();
  AudioVoice& shot = Allocate(owner->label);
  owner = Find(id);  // allocation may have moved the voices
  shot.oneShot = true;
  shot.owner = id;
  shot.clip = std::move(clip);
  shot.oneShotScale = scale;
  shot.volume = owner->volume;
  shot.group = owner->group;
  shot.pitch = owner->pitch;
  shot.mute = owner->mute;
  shot.spatialBlend = owner->spatialBlend;
  shot.minDistance = owner->minDistance;
  shot.maxDistance = owner->maxDistance;
  shot.position = owner->position;
  // A bare index is enough because Release takes it off this list before the slot can be reused.
  owner->oneShots.push_back(IdOf(shot).index);
  StartOneShot(shot);
}

// No owner is set, so later changes to a source do not touch this sound. It ends by itself, or
// when it is the oldest and gets stolen.
void AudioServer::PlayClipAtPoint(ClipPtr clip, Vector3 position, float volume) {
  if (!clip) return;
  if (oneShots_ >= kMaxOneShots) StealOldestOneShot();
  AudioVoice& shot = Allocate(clip->name());
  shot.oneShot = true;
  shot.clip = std::move(clip);
  shot.volume = Sanitize(shot, AudioVoice::kVolume, "volume", volume, 0.0f, 1.0f, 0.0f);
  shot.spatialBlend = 1.0f;
  shot.position = position;
  StartOneShot(shot);
}

void AudioServer::StartOneShot(AudioVoice& shot) {
  ++oneShots_;
  // Slots are reused in any order, so this rising number, not the index, tells which one-shot is
  // oldest.
  shot.startSerial = ++serial_;
  shot.state = AudioVoice::State::Playing;
  StartSource(shot);
}

void AudioServer::StealOldestOneShot() {
  AudioVoice* oldest = nullptr;
  for (AudioVoice& v : voices_)
    if (v.alive && v.oneShot && (!oldest || v.startSerial < oldest->startSerial)) oldest = &v;
  if (oldest) Release(*oldest);
}

bool AudioServer::isPlaying(VoiceId id) const {
  const AudioVoice* v = Find(id);
  if (!v) return false;
  if (v->state == AudioVoice::State::Playing) return true;
  return std::any_of(v->oneShots.begin(), v->oneShots.end(),
                     [&](uint32_t shot) { return voices_[shot].state == AudioVoice::State::Playing; });
}

bool AudioServer::isPaused(VoiceId id) const {
  const AudioVoice* v = Find(id);
  return v && v->state == AudioVoice::State::Paused;
}

float AudioServer::time(VoiceId id) const {
  const AudioVoice* v = Find(id);
  if (!v) return 0.0f;
  // While stopped, reports the time the next Play will start from, if one was set.
  return static_cast<float>(v->state == AudioVoice::State::Stopped && v->startAt >= 0.0 ? v->startAt : v->time);
}

void AudioServer::SetTime(VoiceId id, float seconds) {
  AudioVoice* v = Find(id);
  if (!v) return;
  double t = Sanitize(*v, AudioVoice::kTime, "time", seconds, 0.0f, v->length(), 0.0f);
  // A stopped voice has nothing to seek, so the time waits in startAt for Play.
  if (v->state == AudioVoice::State::Stopped) {
    v->startAt = t;
    return;
  }
  v->time = t;
  if (v->source) {
    device_->MakeCurrent();
    alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(t));
  }
}

void AudioServer::Update(float dt) {
  if (dt > 0.0f)
    for (AudioVoice& v : voices_)
      if (v.alive) Advance(v, dt);
  device_->Update(dt);
}

// Time runs at the pitch rate: at 1.9 s of a 2 s loop, a 0.1 s step at pitch 2 gives 2.1, which
// wraps to 0.1.
void AudioServer::Advance(AudioVoice& v, double dt) {
  if (v.state != AudioVoice::State::Playing) return;
  double length = v.length();
  v.time += dt * v.pitch;
  if (v.time < length) return;
  if (v.loop) {
    // The length check avoids fmod by zero, whose NaN would stick in `time`.
    v.time = length > 0.0 ? std::fmod(v.time, length) : 0.0;
  } else if (v.oneShot) {
    // The slot is blank after this, so nothing may use `v` as the same voice.
    Release(v);
  } else {
    // Ended by itself: OpenAL finishes the last samples on its own.
    v.state = AudioVoice::State::Stopped;
    v.time = 0.0;
    ReleaseSource(v, false);
  }
}

// Listener

void AudioServer::SetListener(Vector3 position, Quaternion rotation) {
  listenerPosition_ = position;
  if (!device_->isOpen()) return;
  device_->MakeCurrent();
  // OpenAL takes the orientation as six floats, forward then up. An unrotated forward of (0, 0, 1)
  // becomes (0, 0, -1).
  float at[3], orientation[6];
  ToAl(position, at);
  ToAl(rotation * Vector3::forward(), orientation);
  ToAl(rotation * Vector3::up(), orientation + 3);
  alListenerfv(AL_POSITION, at);
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioServer::SetMasterVolume(float volume) {
  float clean = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (clean != volume)
    Debug::LogWarning("Audio: master volume " + Describe(volume) + " is out of range [0, 1]; using " + Describe(clean));
  masterVolume_ = clean;
  ApplyListenerGain();
}

void AudioServer::SetMasterMute(bool mute) {
  masterMute_ = mute;
  ApplyListenerGain();
}

void AudioServer::SetGroupVolume(AudioGroup group, float volume) {
  float clean = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  groupVolumes_[static_cast<int>(group)] = clean;
  // One-shots carry a copy of their owner's group, so this loop reaches them directly.
  for (const AudioVoice& v : voices_)
    if (v.alive && v.group == group) ApplyGain(v);
}

// OpenAL

void AudioServer::ApplyListenerGain() {
  if (!device_->isOpen()) return;
  device_->MakeCurrent();
  // Muting leaves masterVolume_ as it was, so unmuting restores it.
  alListenerf(AL_GAIN, masterMute_ ? 0.0f : masterVolume_);
}

float AudioServer::Gain(const AudioVoice& v) const {
  // Volume 0.8, one-shot scale 0.5 and group volume 0.5 give 0.2. Master volume is left out, as
  // the listener gain applies it.
  return v.mute ? 0.0f : v.volume * v.oneShotScale * groupVolume(v.group);
}

void AudioServer::ApplyGain(const AudioVoice& v) {
  if (!v.source) return;
  device_->MakeCurrent();
  alSourcef(v.source, AL_GAIN, Gain(v));
}

void AudioServer::ApplyPitch(const AudioVoice& v) {
  if (!v.source) return;
  device_->MakeCurrent();
  alSourcef(v.source, AL_PITCH, v.pitch);
}

void AudioServer::ApplySpatial(const AudioVoice& v) {
  if (!v.source) return;
  device_->MakeCurrent();
  bool spatial = v.spatialBlend > 0.0f;
  // A partial blend keeps the panning and scales the fall-off.
  alSourcei(v.source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  // In the inverse-distance model with min 1, at distance 3, a blend of 1 gives 1/3 and a blend of
  // 0.5 gives 1/2.
  alSourcef(v.source, AL_ROLLOFF_FACTOR, v.spatialBlend);
  alSourcef(v.source, AL_REFERENCE_DISTANCE, v.minDistance);
  alSourcef(v.source, AL_MAX_DISTANCE, v.maxDistance);
  // A 2D voice is placed relative to the listener, so the zero position puts it right at the
  // listener.
  float at[3] = {0.0f, 0.0f, 0.0f};
  if (spatial) ToAl(v.position, at);
  alSourcefv(v.source, AL_POSITION, at);
}

void AudioServer::ApplyPosition(const AudioVoice& v) {
  // Moving a 2D voice would shift it away from the listener. The stored position is applied by
  // ApplySpatial once the blend rises.
  if (!v.source || v.spatialBlend <= 0.0f) return;
  device_->MakeCurrent();
  float at[3];
  ToAl(v.position, at);
  alSourcefv(v.source, AL_POSITION, at);
}

// A fresh or pooled source may carry another voice's settings, so all of them are applied before
// it sounds.
void AudioServer::StartSource(AudioVoice& v) {
  if (!v.source) {
    v.source = AcquireSource();
    if (!v.source) return;
    ApplyGain(v);
    ApplyPitch(v);
    ApplySpatial(v);
  }
  device_->MakeCurrent();
  // OpenAL rejects a buffer change on a playing or paused source, and a pooled one may still be
  // finishing its last sound.
  alSourceStop(v.source);
  unsigned buffer = buffers_->Get(v.clip);
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
  if (!buffer) return;
  alSourcei(v.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
  // Set before playing, the offset takes effect when alSourcePlay starts the source.
  alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(v.time));
  alSourcePlay(v.source);
}

}  // namespace gc
