/*
 * Connects listener components to their world's audio system, which holds the enabled ones and
 * picks the one in use. The static calls pass master and group settings to the audio server of
 * whichever world is current.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(AudioListener, Behaviour) {
  type.Property<float>("priority", &AudioListener::priority, &AudioListener::SetPriority);
}

namespace {
AudioSystem& System() { return AudioSystem::Of(World::current()); }
}  // namespace

// The system is looked up once here, so enabling and disabling reach the world that was current at
// construction, while the static calls look it up each time.
AudioListener::AudioListener() : system_(&System()) {}

bool AudioListener::isInUse() const { return system_->activeListener() == this; }

float AudioListener::volume() { return System().server().masterVolume(); }
void AudioListener::SetVolume(float volume) { System().server().SetMasterVolume(volume); }
bool AudioListener::mute() { return System().server().masterMute(); }
void AudioListener::SetMute(bool mute) { System().server().SetMasterMute(mute); }
float AudioListener::groupVolume(AudioGroup group) { return System().server().groupVolume(group); }
void AudioListener::SetGroupVolume(AudioGroup group, float volume) { System().server().SetGroupVolume(group, volume); }
AudioListener* AudioListener::active() { return System().activeListener(); }

void AudioListener::InternalEnable() { system_->AddListener(this); }
void AudioListener::InternalDisable() { system_->RemoveListener(this); }

}  // namespace gc
