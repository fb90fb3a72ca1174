/*
 * Plays one object clip at a time on the component's transform. Both Play overloads go through
 * Begin, which rewinds the clock and applies the first pose; Evaluate then advances it until Stop
 * or the end of a Once clip clears playing_. Enabling registers the component with AnimationSystem
 * and disabling removes it.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(Animation, Behaviour) {
  type.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
      .Method("Stop", &Animation::Stop);
}

const ObjectClip* Animation::GetClip(const std::string& clipName) const {
  if (clip && clip->name() == clipName) return clip.get();
  for (const auto& c : clips)
    if (c && c->name() == clipName) return c.get();
  return nullptr;
}

bool Animation::Play() {
  if (!clip) {
    Debug::LogWarning("Animation on \"" + gameObject()->path() + "\" has no default clip to play");
    return false;
  }
  return Begin(clip);
}

bool Animation::Play(const std::string& clipName) {
  if (clip && clip->name() == clipName) return Begin(clip);
  for (const auto& c : clips)
    if (c && c->name() == clipName) return Begin(c);
  // The insert succeeds only for a new name, so a missing clip requested every frame warns once
  // per component.
  if (reportedMissing_.insert(clipName).second)
    Debug::LogWarning("Animation on \"" + gameObject()->path() + "\" has no clip \"" + clipName + "\"");
  return false;
}

bool Animation::Begin(std::shared_ptr<const ObjectClip> started) {
  playing_ = std::move(started);
  time_ = 0.0f;
  applier_.Apply(transform(), *playing_, 0.0f);  // shows the first pose at once
  return true;
}

// The pose and time_ stay as they were.
void Animation::Stop() { playing_.reset(); }

bool Animation::IsPlaying(const std::string& clipName) const { return playing_ && playing_->name() == clipName; }

void Animation::Evaluate(float deltaTime) {
  if (!playing_) return;
  std::shared_ptr<const ObjectClip> current = playing_;  // activation keys may switch this off
  time_ += deltaTime;
  applier_.Apply(transform(), *current, current->WrapTime(time_));
  // Apply may have stopped this clip or started another; the pointer check keeps a newly started
  // one from being cleared here.
  if (current->wrapMode() == ObjectClip::WrapMode::Once && time_ >= current->length() && playing_ == current)
    playing_.reset();
}

void Animation::InternalEnable() {
  World::current().Service<AnimationSystem>().Add(this);
  if (playAutomatically && clip) Begin(clip);
}

void Animation::InternalDisable() {
  // Both lookups may give null, and then there is no list to leave.
  if (World* world = World::currentOrNull())
    if (AnimationSystem* system = world->FindService<AnimationSystem>()) system->Remove(this);
}

}  // namespace gc
