#pragma once
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"

namespace gc {

class AudioSystem;

// Where the player hears from. Of the enabled listeners, the one with the highest priority is in
// use (a camera sets its depth here); of equals, the last enabled.
class AudioListener : public Behaviour {
 public:
  AudioListener();
  float priority() const { return priority_; }
  void SetPriority(float priority) { priority_ = priority; }
  bool isInUse() const;

  // The master volume [0, 1] and mute over every sound of the current world.
  static float volume();
  static void SetVolume(float volume);
  static bool mute();
  static void SetMute(bool mute);
  // The volume [0, 1] of the music, or of every other sound, of the current world.
  static float groupVolume(AudioGroup group);
  static void SetGroupVolume(AudioGroup group, float volume);
  // The listener in use in the current world, or null.
  static AudioListener* active();

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  AudioSystem* system_;  // the world's; it outlives every component of the world
  float priority_ = 0.0f;
};

}  // namespace gc
