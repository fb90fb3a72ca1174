/*
 * Keeps raw pointers to the registered sources and listeners and brings the audio server up to
 * date from one end-of-frame callback. The constructor registers that callback, which captures
 * this, and the destructor removes it by its id. The default output is read once, when a system is
 * built, so changing it affects only systems made afterwards.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gc {
namespace {

AudioOutput& DefaultOutput() {
  static AudioOutput output = AudioOutput::Loopback;
  return output;
}

}  // namespace

void AudioSystem::SetDefaultOutput(AudioOutput output) { DefaultOutput() = output; }
AudioOutput AudioSystem::defaultOutput() { return DefaultOutput(); }

AudioSystem::AudioSystem(World& world) : world_(world), server_(DefaultOutput()) {
  systemId_ = world.AddSystem(LoopPhase::EndOfFrame, 100, "audio", [this] { EndOfFrame(); });
}

AudioSystem::~AudioSystem() { world_.RemoveSystem(systemId_); }

void AudioSystem::AddSource(AudioSource* source) { sources_.push_back(source); }
void AudioSystem::RemoveSource(AudioSource* source) { std::erase(sources_, source); }
void AudioSystem::AddListener(AudioListener* listener) { listeners_.push_back(listener); }
void AudioSystem::RemoveListener(AudioListener* listener) { std::erase(listeners_, listener); }

AudioListener* AudioSystem::activeListener() const {
  AudioListener* best = nullptr;
  // The >= lets a later entry win a tie: priorities 1, 3, 3 pick the third.
  for (AudioListener* l : listeners_)
    if (!best || l->priority() >= best->priority()) best = l;
  return best;
}

void AudioSystem::EndOfFrame() {
  // Sources and listener are placed before Update, so the server advances with this frame's
  // positions.
  for (AudioSource* source : sources_) source->FollowTransform();
  if (AudioListener* listener = activeListener())
    server_.SetListener(listener->transform()->position(), listener->transform()->rotation());
  server_.Update(Time::unscaledDeltaTime());
}

}  // namespace gc
